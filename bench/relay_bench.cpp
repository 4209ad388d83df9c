// The test relay's own cost, measured on a velmio-testservice process driven by scripted
// participants on 127.0.0.1 (the relay's processor time from /proc/PID/task/*/schedstat, its
// minor page faults from /proc/PID/stat):
//
//   relay_bench frames [--runs R] [--frames N] [--bytes B] [--window W]
//       a presenter sends N frames of about B bytes on the wire (a zlib stream, as the
//       program sends them; about 547 KB with --bytes 480000, a 1080p update) to one viewer,
//       W at a time (1 by default); the relay's processor time and page faults per frame,
//       per run.
//   relay_bench inflate [--count N] [--idle-ms MS]
//       on a fresh relay (that has run MS ms since the participants joined, 0 by default), a
//       viewer sends N chat lines that inflate to 32 MiB each to another participant; the
//       relay's processor time for each one.
//   relay_bench holders [--seconds S] [--holders N]
//       N connections of one session each hold 600,000 bytes of a 2,000,000-byte packet while
//       the presenter of another session sends 1440p frames (1.1 MB) to its viewer for S
//       seconds; frames a second at the viewer, and what the relay dropped.
//   relay_bench fanin [--seconds S] [--senders N]
//       N participants send chat lines that inflate to 32 MiB to one viewer for S seconds,
//       while another participant sends the viewer a short line every 500 ms; what the viewer
//       was sent a second, the longest a short line took, and whether the relay dropped it.
//
// Options for all: --service PATH (the velmio-testservice to run; the one built with this
// program by default), and any --relay-option OPT VALUE passed on to the service.

#include "foundation/base/Clock.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

static const char* g_service = VELMIO_TESTSERVICE;
#undef VELMIO_TESTSERVICE
#define VELMIO_TESTSERVICE g_service
#include "tests/e2e/TestServiceProcess.h"
#include "tests/support/RawClient.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

using namespace velmio;
using namespace velmio::test;

namespace {

struct Usage {
    double cpuMs = 0;
    long long minorFaults = 0;
};

Usage usageOf(pid_t pid) {
    Usage usage;
    const std::string base = "/proc/" + std::to_string(pid);
    for (const auto& entry : std::filesystem::directory_iterator(base + "/task")) {
        std::ifstream schedstat(entry.path() / "schedstat");
        long long onCpu = 0;
        schedstat >> onCpu;
        usage.cpuMs += static_cast<double>(onCpu) / 1e6;
    }
    std::ifstream stat(base + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 10 && fields >> field; ++i)
        if (i == 10)
            usage.minorFaults = std::atoll(field.c_str());
    return usage;
}

long long counter(const std::string& status, const std::string& name) {
    size_t at = status.find(name);
    return at == std::string::npos ? -1 : std::atoll(status.c_str() + at + name.size());
}

struct Options {
    std::string scenario;
    int runs = 5, frames = 200, window = 1, idleMs = 0, bytes = 547000, count = 6, seconds = 10, holders = 154,
        senders = 10;
    std::vector<std::string> serviceOptions;
};

struct Session {
    int id = 0;
    String key;
};

Session create(TestServiceProcess& service) {
    WebClient web(service.webPort());
    XmlNode reply = web.request(createRequest(""), hexName("alice").c_str(), "");
    return {parseInt(reply.child("session_id").text), reply.child("session_key").text};
}

JoinParams params(const Session& session, const char* name) {
    JoinParams p;
    p.sessionId = session.id;
    p.sessionKey = session.key;
    p.nameHex = hexName(name);
    return p;
}

// A frame message whose zlib stream is about wireBytes long: two of every three bytes random
// within 64 values, the third 0 (about 0.55 of it once compressed).
std::string frameOf(int wireBytes, unsigned seed) {
    std::mt19937 random(seed);
    std::string frame(static_cast<size_t>(wireBytes) * 9 / 5, '\0');
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = i % 3 == 2 ? '\0' : static_cast<char>(random() & 0x3F);
    frame[0] = static_cast<char>(ScreenCode::FRAME_WHOLE);
    return frame;
}

// The packet of a message on a channel, encoded once (the channel's codec as it stands).
std::string packetOf(RawChannel& channel, const std::string& message) {
    Array<char> packet;
    channel.codec.encode(message.data(), static_cast<int>(message.size()), &packet);
    return toString(packet);
}

void sendPacket(RawChannel& channel, const std::string& packet) {
    sendAll(channel.socket.handle, packet.data(), static_cast<int>(packet.size()));
}

// Reads messages until one with this code arrives; false when none comes within ms.
bool awaitCode(RawChannel& channel, int code, int ms = 20000) {
    channel.codec.setTimeout(ms);
    Array<char> message;
    for (;;) {
        try {
            channel.codec.read(&message);
        } catch (const Exception&) {
            return false;
        }
        if (codeOf(message) == code)
            return true;
    }
}

int frames(const Options& options) {
    TestServiceProcess service(options.serviceOptions);
    Session session = create(service);
    RawParticipant presenter, viewer;
    presenter.join(service.relayPort(), params(session, "P"));
    viewer.join(service.relayPort(), params(session, "V"));
    std::vector<std::string> packets;
    for (unsigned i = 0; i < 8; ++i)
        packets.push_back(packetOf(presenter.screen, frameOf(options.bytes, i)));
    std::printf("frame packet: %zu bytes on the wire\n", packets[0].size());
    for (int i = 0; i < 5; ++i) { // warm-up
        sendPacket(presenter.screen, packets[static_cast<size_t>(i) % packets.size()]);
        awaitCode(viewer.screen, ScreenCode::FRAME_WHOLE);
    }
    std::atomic<int> received{0};
    for (int run = 0; run < options.runs; ++run) {
        const Usage before = usageOf(service.pid());
        // Up to --window frames on their way at once (the viewer reads as they come).
        std::thread writer([&] {
            for (int i = 0; i < options.frames; ++i) {
                while (i - received.load() >= options.window)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                sendPacket(presenter.screen, packets[static_cast<size_t>(i) % packets.size()]);
            }
        });
        for (int i = 0; i < options.frames; ++i) {
            if (!awaitCode(viewer.screen, ScreenCode::FRAME_WHOLE)) {
                std::printf("frame %d did not arrive\n", i);
                std::_Exit(1);
            }
            ++received;
        }
        writer.join();
        received = 0;
        const Usage after = usageOf(service.pid());
        std::printf("run %d: relay %.3f ms per frame, %.1f minor page faults per frame\n", run + 1,
                    (after.cpuMs - before.cpuMs) / options.frames,
                    static_cast<double>(after.minorFaults - before.minorFaults) / options.frames);
    }
    return 0;
}

// A chat-like routed message from one participant to another that inflates to about 32 MiB.
std::string bigLine(int from, int to, unsigned seed) {
    std::mt19937 random(seed);
    std::string text(32 * 1024 * 1024 - 64, 'a');
    for (size_t i = 0; i < text.size(); i += 61)
        text[i] = static_cast<char>('a' + random() % 26);
    auto message = RoutedMessage::build(61, from, to, text.data(), static_cast<int>(text.size()));
    return toString(message->data);
}

int inflate(const Options& options) {
    TestServiceProcess service(options.serviceOptions);
    Session session = create(service);
    RawParticipant presenter, sender;
    presenter.join(service.relayPort(), params(session, "P"));
    sender.join(service.relayPort(), params(session, "S"));
    std::this_thread::sleep_for(std::chrono::milliseconds(options.idleMs));
    for (int i = 0; i < options.count; ++i) {
        const std::string packet = packetOf(sender.control, bigLine(sender.id, presenter.id, static_cast<unsigned>(i)));
        const Usage before = usageOf(service.pid());
        sendPacket(sender.control, packet);
        if (!awaitCode(presenter.control, ControlCode::REQ_ROUTED_MESSAGE)) {
            std::printf("line %d did not arrive\n", i);
            return 1;
        }
        const Usage after = usageOf(service.pid());
        std::printf("line %d (%zu bytes on the wire): relay %.1f ms, %lld minor page faults\n", i + 1, packet.size(),
                    after.cpuMs - before.cpuMs, after.minorFaults - before.minorFaults);
    }
    return 0;
}

int holders(const Options& options) {
    TestServiceProcess service(options.serviceOptions);
    Session sharing = create(service);
    RawParticipant presenter, viewer;
    presenter.join(service.relayPort(), params(sharing, "P"));
    viewer.join(service.relayPort(), params(sharing, "V"));
    Session hostile = create(service);
    std::vector<std::unique_ptr<RawParticipant>> holders;
    for (int i = 0; i < (options.holders + 1) / 2; ++i) {
        holders.push_back(std::make_unique<RawParticipant>());
        holders.back()->join(service.relayPort(), params(hostile, "H"));
    }
    std::string held(8 + 600000, 'x');
    const uint32_t length = 2000000;
    held[0] = 0x23;
    for (int i = 0; i < 4; ++i)
        held[static_cast<size_t>(1 + i)] = static_cast<char>(length >> (24 - 8 * i));
    held[5] = held[6] = held[7] = 0;
    int holding = 0;
    for (auto& holder : holders)
        for (RawChannel* channel : {&holder->control, &holder->screen})
            if (holding++ < options.holders)
                sendAll(channel->socket.handle, held.data(), static_cast<int>(held.size()));

    std::vector<std::string> packets;
    for (unsigned i = 0; i < 4; ++i)
        packets.push_back(packetOf(presenter.screen, frameOf(1100000, i)));
    const Usage before = usageOf(service.pid());
    const int64_t start = currentTimeMillis();
    int received = 0;
    bool lost = false;
    while (currentTimeMillis() - start < options.seconds * 1000LL) {
        try {
            sendPacket(presenter.screen, packets[static_cast<size_t>(received) % packets.size()]);
        } catch (const Exception&) {
            lost = true;
            break;
        }
        if (!awaitCode(viewer.screen, ScreenCode::FRAME_WHOLE, 5000)) {
            lost = true;
            break;
        }
        ++received;
    }
    const double seconds = static_cast<double>(currentTimeMillis() - start) / 1000.0;
    const Usage after = usageOf(service.pid());
    const std::string status = service.command("status");
    std::printf("%d holders: the viewer got %.1f frames/s over %.1f s%s; relay %.1f ms; over_budget=%lld lost=%lld; "
                "presenter's line: %s\n",
                options.holders, received / seconds, seconds, lost ? " (the presenter's frames stopped)" : "",
                after.cpuMs - before.cpuMs, counter(status, "over_budget="), counter(status, "lost="),
                status
                    .substr(status.find("party " + std::to_string(presenter.id) + " "),
                            status.find('\n', status.find("party " + std::to_string(presenter.id) + " ")) -
                                status.find("party " + std::to_string(presenter.id) + " "))
                    .c_str());
    return 0;
}

int fanin(const Options& options) {
    TestServiceProcess service(options.serviceOptions);
    Session session = create(service);
    RawParticipant presenter, viewer, other;
    presenter.join(service.relayPort(), params(session, "P"));
    viewer.join(service.relayPort(), params(session, "V"));
    other.join(service.relayPort(), params(session, "O"));
    std::vector<std::unique_ptr<RawParticipant>> senders;
    for (int i = 0; i < options.senders; ++i) {
        senders.push_back(std::make_unique<RawParticipant>());
        senders.back()->join(service.relayPort(), params(session, "S"));
    }
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (auto& sender : senders) {
        threads.emplace_back([&, s = sender.get()] {
            const std::string packet = packetOf(s->control, bigLine(s->id, viewer.id, static_cast<unsigned>(s->id)));
            while (!stop.load()) {
                try {
                    sendPacket(s->control, packet);
                } catch (const Exception&) {
                    return;
                }
            }
        });
    }
    // The viewer reads everything; the short lines carry the time they were sent.
    std::atomic<long long> inflated{0};
    std::vector<double> delays;
    std::mutex delayLock;
    bool ended = false;
    std::thread reader([&] {
        viewer.control.codec.setTimeout(1000);
        Array<char> message;
        while (!stop.load()) {
            try {
                viewer.control.codec.read(&message);
            } catch (const TimeoutException&) {
                continue;
            } catch (const Exception&) {
                ended = true;
                return;
            }
            inflated += message.count;
            std::optional<RoutedMessage> routed = RoutedMessage::parse(message.data, message.count);
            if (routed && routed->senderId == other.id) {
                std::lock_guard<std::mutex> guard(delayLock);
                delays.push_back(static_cast<double>(
                    currentTimeMillis() - std::atoll(std::string(routed->payload, routed->payloadLength).c_str())));
            }
        }
    });
    const Usage before = usageOf(service.pid());
    const int64_t start = currentTimeMillis();
    while (currentTimeMillis() - start < options.seconds * 1000LL) {
        const std::string now = std::to_string(currentTimeMillis());
        auto line = RoutedMessage::build(61, other.id, viewer.id, now.data(), static_cast<int>(now.size()));
        other.control.send(line);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const double seconds = static_cast<double>(currentTimeMillis() - start) / 1000.0;
    const Usage after = usageOf(service.pid());
    const std::string status = service.command("status");
    stop = true;
    for (auto& sender : senders)
        ::shutdown(sender->control.socket.handle, SHUT_RDWR);
    for (std::thread& thread : threads)
        thread.join();
    reader.join();
    std::lock_guard<std::mutex> guard(delayLock);
    double longest = 0;
    std::string each;
    for (double delay : delays) {
        longest = std::max(longest, delay);
        each += ' ';
        each += std::to_string(static_cast<int>(delay));
    }
    if (std::getenv("RELAY_BENCH_EACH"))
        std::printf("short lines, ms:%s\n", each.c_str());
    std::printf("%d senders: the viewer was sent %.1f MiB/s (inflated), %zu short lines, the longest took %.0f ms%s; "
                "relay %.1f ms a second; lost=%lld\n",
                options.senders, static_cast<double>(inflated.load()) / seconds / 1048576.0, delays.size(), longest,
                ended ? "; the viewer's connection ended" : "", (after.cpuMs - before.cpuMs) / seconds,
                counter(status, "lost="));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const std::pair<const char*, int*> numbers[] = {
        {"--runs", &options.runs},       {"--idle-ms", &options.idleMs},  {"--window", &options.window},
        {"--frames", &options.frames},   {"--bytes", &options.bytes},     {"--count", &options.count},
        {"--seconds", &options.seconds}, {"--holders", &options.holders}, {"--senders", &options.senders},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const auto number = std::find_if(std::begin(numbers), std::end(numbers),
                                         [&](const auto& entry) { return arg == entry.first; });
        if (number != std::end(numbers)) {
            if (i + 1 < argc)
                *number->second = std::atoi(argv[++i]);
        } else if (arg == "--service" && i + 1 < argc) {
            g_service = argv[++i];
        } else if (arg == "--relay-option" && i + 2 < argc) {
            options.serviceOptions.push_back(argv[++i]);
            options.serviceOptions.push_back(argv[++i]);
        } else {
            options.scenario = arg;
        }
    }
    if (options.scenario == "frames")
        return frames(options);
    if (options.scenario == "inflate")
        return inflate(options);
    if (options.scenario == "holders")
        return holders(options);
    if (options.scenario == "fanin")
        return fanin(options);
    std::fprintf(stderr, "usage: relay_bench frames|inflate|holders|fanin [options]\n");
    return 2;
}
