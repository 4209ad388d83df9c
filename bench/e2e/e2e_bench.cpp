// e2e_bench: the presenter engine, velmio-testservice and viewer engines end to end at
// 1920 x 1080, each in a process of its own (see Roles.h): a scene on a private Xvfb display,
// a presenter that captures that display through X11, the test service as relay, and on a
// second Xvfb display one viewer that decodes into a real viewer window plus viewers that
// only speak the screen protocol. For every scene and viewer count it reports updates per
// second per viewer, the decoding viewer's change-to-decoded latency (median, 95th
// percentile), the CPU of the presenter and of the relay (share of one core), and how often
// the presenter captured against how often the screen changed.
//
//   e2e_bench [--scenes pattern,photo,grainy] [--viewers 1,10,50] [--idle-viewers 10]
//             [--seconds 10] [--warmup 3] [--instant] [--size WxH] [--runs N]
//             [--presenter-cpus LIST] [--quality N] [--scale S] [--testservice PATH]
//
// Scenes (SceneWindow): pattern, photo, grainy, desktop, document, windows, still, and the
// real photographs raindrops, aqua, twowings and ladybird (skipped when Debian's
// mate-backgrounds is not installed), or the path of any JPEG file. The real photographs
// are shown at their own scale (magnified only as far as filling the screen needs);
// --scale S magnifies them S times (1.5: the scenes of the earlier figures).
// --instant turns the presenter's instant screen build-up on (frames leave in parts of
// about 20 KB while they are encoded); the engine's default is off. --runs repeats every
// row and adds a line of min / median / max over the runs. --presenter-cpus holds the
// presenter process to those processors (e.g. 0,1: the two cores of the CI machine). For
// --quality sets the picture quality whose colour reduction the presenter's frame filter
// applies to every frame, as the program's does (default 3, the program's default: 5 bits
// a channel; -1: no filter). For
// the desktop scene the presenter also measures what one zlib pass makes of each frame (on
// a thread of its own, left out of its processor time).
//
// A benchmark, not a test: the figures depend on the machine and on what else runs on it.

#include "ChildProcess.h"
#include "Roles.h"

#include "engine/codec/JpegKernels.h"

#include <QCoreApplication>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace velmio::bench;

namespace {

std::string selfPath() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "e2e_bench";
    path[n] = 0;
    return path;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(item);
    return out;
}

// "key=value" fields of a line.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    std::stringstream in(line);
    std::string word;
    while (in >> word) {
        size_t eq = word.find('=');
        if (eq != std::string::npos)
            out[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return out;
}

double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double one = 0;
    file >> one;
    return one;
}

// An Xvfb server of size x 24 (1920x1080 unless --size says otherwise) on a free display
// number.
struct Display {
    ChildProcess process;
    std::string name;
    bool start(const std::string& size) {
        if (!process.start("/usr/bin/Xvfb",
                           {"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}))
            return false;
        std::string number;
        if (!process.readLine(&number, 15000) || number.empty())
            return false;
        name = ":" + number;
        return true;
    }
    ~Display() { process.finish(100); }
};

// The processor's name as the kernel reports it.
std::string cpuName() {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos)
            return line.substr(line.find(':') + 2);
    return "unknown";
}

struct Result {
    std::string scene;
    int viewers = 0;
    bool skipped = false;
    std::map<std::string, std::string> figures;
    std::map<std::string, std::string> chain; // the presenter's side of the chain
    double presenterCpu = 0, relayCpu = 0, viewersCpu = 0;
    double capturesPerS = 0, changesPerS = 0, load = 0;
    bool ok = false;
};

struct Setup {
    std::string self;
    std::string web;
    int seconds = 10;
    int warmup = 3;
    bool instant = false;
    std::string size = "1920x1080";
    std::string scale = "1"; // a photograph's magnification (1: its own scale)
    std::string presenterCpus;
    int quality = 3; // the program's default picture quality (5 bits a channel)
    Display* presenterDisplay = nullptr;
    Display* viewerDisplay = nullptr;
    ChildProcess* relay = nullptr;
};

Result runScenario(const Setup& setup, const std::string& scene, int viewers) {
    Result result;
    result.scene = scene;
    result.viewers = viewers;
    std::fprintf(stderr, "e2e_bench: %s, %d viewer(s)\n", scene.c_str(), viewers);
    ChildProcess sceneProcess, presenter, viewerProcess;
    const std::map<std::string, std::string> onPresenterDisplay{{"DISPLAY", setup.presenterDisplay->name},
                                                                {"QT_QPA_PLATFORM", "xcb"}};
    std::string first;
    if (sceneProcess.start(setup.self, {"e2e_bench", "--role", "scene", "--kind", scene, "--scale", setup.scale},
                           onPresenterDisplay))
        first = sceneProcess.waitFor("", 30000);
    if (first.rfind("missing", 0) == 0) {
        std::fprintf(stderr, "e2e_bench: %s skipped: %s (scripts/deps --bench installs it)\n", scene.c_str(),
                     first.c_str());
        result.skipped = result.ok = true;
        return result;
    }
    if (first.rfind("ready", 0) != 0) {
        std::fprintf(stderr, "e2e_bench: the scene did not start\n");
        return result;
    }
    if (first.size() > 6)
        std::fprintf(stderr, "e2e_bench: %s shown at %s\n", scene.c_str(), first.c_str() + 6);
    std::vector<std::string> presenterArgs{"e2e_bench", "--role", "presenter", "--web", setup.web};
    if (setup.instant)
        presenterArgs.push_back("--instant");
    if (!setup.presenterCpus.empty()) {
        presenterArgs.push_back("--cpus");
        presenterArgs.push_back(setup.presenterCpus);
    }
    if (scene == "desktop")
        presenterArgs.push_back("--one-pass");
    presenterArgs.push_back("--quality");
    presenterArgs.push_back(std::to_string(setup.quality));
    if (!presenter.start(setup.self, presenterArgs,
                         {{"DISPLAY", setup.presenterDisplay->name}, {"QT_QPA_PLATFORM", "offscreen"}})) {
        std::fprintf(stderr, "e2e_bench: the presenter did not start\n");
        return result;
    }
    std::string session = presenter.waitFor("session=", 30000);
    if (session.empty()) {
        std::fprintf(stderr, "e2e_bench: no session\n");
        return result;
    }
    std::string key = session.substr(8);
    if (!viewerProcess.start(setup.self,
                             {"e2e_bench", "--role", "viewers", "--web", setup.web, "--key", key, "--count",
                              std::to_string(viewers), "--seconds", std::to_string(setup.seconds), "--warmup",
                              std::to_string(setup.warmup), "--size", setup.size},
                             {{"DISPLAY", setup.viewerDisplay->name}, {"QT_QPA_PLATFORM", "xcb"}}) ||
        viewerProcess.waitFor("measuring", 180000).empty()) {
        std::fprintf(stderr, "e2e_bench: the viewers did not get going\n");
        return result;
    }
    const double wall0 = wallSeconds();
    const double presenter0 = presenter.cpuSeconds(), relay0 = setup.relay->cpuSeconds();
    const double viewers0 = viewerProcess.cpuSeconds();
    presenter.writeLine("stats");
    sceneProcess.writeLine("stats");
    std::map<std::string, std::string> start = fields(presenter.waitFor("captures=", 15000));
    const int captures0 = std::atoi(start["captures"].c_str());
    const double meter0 = std::atof(start["meter_cpu_s"].c_str());
    const int frames0 = std::atoi(fields(sceneProcess.waitFor("frames=", 5000))["frames"].c_str());
    if (viewerProcess.waitFor("done", (setup.seconds + 60) * 1000).empty()) {
        std::fprintf(stderr, "e2e_bench: the measurement did not end\n");
        return result;
    }
    const double wall = wallSeconds() - wall0;
    result.presenterCpu = 100 * (presenter.cpuSeconds() - presenter0) / wall;
    result.relayCpu = 100 * (setup.relay->cpuSeconds() - relay0) / wall;
    result.viewersCpu = 100 * (viewerProcess.cpuSeconds() - viewers0) / wall;
    presenter.writeLine("stats");
    sceneProcess.writeLine("stats");
    result.chain = fields(presenter.waitFor("captures=", 15000));
    // The one-pass meter's processor time is the benchmark's, not the presenter's.
    result.presenterCpu -= 100 * (std::atof(result.chain["meter_cpu_s"].c_str()) + meter0) / wall;
    result.capturesPerS = (std::atoi(result.chain["captures"].c_str()) - captures0) / wall;
    result.changesPerS = (std::atoi(fields(sceneProcess.waitFor("frames=", 5000))["frames"].c_str()) - frames0) / wall;
    result.load = loadAverage();
    std::string line = viewerProcess.waitFor("result", 10000);
    result.figures = fields(line);
    result.ok = !line.empty();
    viewerProcess.finish(15000);
    presenter.finish(10000);
    sceneProcess.finish(5000);
    return result;
}

void printResult(const Result& r) {
    if (r.skipped) {
        std::printf("| %-7s | %3d | skipped: its photograph is not installed |\n", r.scene.c_str(), r.viewers);
        std::fflush(stdout);
        return;
    }
    auto f = [&](const char* name) {
        auto it = r.figures.find(name);
        return it == r.figures.end() ? std::string("-") : it->second;
    };
    // The viewers' processor time per update of the decoding viewer (all of it when it is
    // the only viewer).
    double updates = std::atof(f("decoding_updates_per_s").c_str());
    double perUpdate = updates > 0 ? 10 * r.viewersCpu / updates : 0;
    std::printf("| %-7s | %3d | %6s | %5s / %5s / %5s | %6s | %6s | %7s | %5.0f%% | %5.0f%% | %5.0f%% (%.2f) | "
                "%5.1f / %5.1f | %4.1f |\n",
                r.scene.c_str(), r.viewers, f("decoding_updates_per_s").c_str(), f("updates_per_s_min").c_str(),
                f("updates_per_s_median").c_str(), f("updates_per_s_max").c_str(), f("latency_median_ms").c_str(),
                f("latency_p95_ms").c_str(), f("latency_samples").c_str(), r.presenterCpu, r.relayCpu, r.viewersCpu,
                perUpdate, r.capturesPerS, r.changesPerS, r.load);
    // Where the decoding viewer's latency goes (medians, ms): the picture's age when it was
    // captured, the capture, encoding and compression, the viewer's decoding; the rest is
    // encryption, the relay, decryption and decompression.
    auto c = [&](const char* name) {
        auto it = r.chain.find(name);
        return it == r.chain.end() ? 0.0 : std::atof(it->second.c_str());
    };
    const double rest = std::atof(f("latency_median_ms").c_str()) - c("age_ms") - c("capture_ms") - c("encode_ms") -
                        std::atof(f("decode_ms").c_str());
    std::printf("|   chain | age at capture %.1f, capture %.1f, encode+compress %.1f (p95 %.1f), decode %s, rest %.1f; "
                "waiting for the capture %.1f; frame %.0f KB, zlib %.0f KB |\n",
                c("age_ms"), c("capture_ms"), c("encode_ms"), c("encode_p95_ms"), f("decode_ms").c_str(), rest,
                c("wait_ms"), c("frame_kb"), c("zlib_kb"));
    // encode+compress in its steps: the capture handed to the screen channel and copied, the
    // filter, then encoding, compression and AES up to the driver.
    std::printf("|   encode+compress | hand-back and copy %.1f, filter %.1f, encoding to the driver %.1f |\n",
                c("handback_ms"), c("filter_ms"), c("after_filter_ms"));
    if (c("metered_frames") > 0)
        std::printf("|   bytes | per frame %.1f KB, on the wire %.1f KB, one zlib pass %.1f KB (%.0f frames); full "
                    "screens %.0f: %.1f KB, on the wire %.1f KB, one zlib pass %.1f KB (%+.1f %%) |\n",
                    c("frame_kb_all"), c("wire_kb_all"), c("one_pass_kb_all"), c("metered_frames"), c("full_frames"),
                    c("full_kb"), c("full_wire_kb"), c("full_one_pass_kb"),
                    c("full_one_pass_kb") > 0 ? 100 * (c("full_wire_kb") / c("full_one_pass_kb") - 1) : 0.0);
    std::fflush(stdout);
}

// min / median / max over the runs of one row.
void printSpread(const std::vector<Result>& runs) {
    std::vector<const Result*> done;
    for (const Result& r : runs)
        if (r.ok && !r.skipped)
            done.push_back(&r);
    if (done.size() < 2)
        return;
    auto spread = [&](auto value) {
        std::vector<double> v;
        for (const Result* r : done)
            v.push_back(value(*r));
        std::sort(v.begin(), v.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.1f / %.1f / %.1f", v.front(), v[v.size() / 2], v.back());
        return std::string(text);
    };
    auto figure = [](const Result& r, const char* name) {
        auto it = r.figures.find(name);
        return it == r.figures.end() ? 0.0 : std::atof(it->second.c_str());
    };
    std::printf("| %-7s | %3d | %zu runs, min / median / max: updates/s %s, latency median %s ms, p95 %s ms, "
                "presenter CPU %s %%, viewers CPU %s %%, load %s |\n",
                done.front()->scene.c_str(), done.front()->viewers, done.size(),
                spread([&](const Result& r) { return figure(r, "decoding_updates_per_s"); }).c_str(),
                spread([&](const Result& r) { return figure(r, "latency_median_ms"); }).c_str(),
                spread([&](const Result& r) { return figure(r, "latency_p95_ms"); }).c_str(),
                spread([](const Result& r) { return r.presenterCpu; }).c_str(),
                spread([](const Result& r) { return r.viewersCpu; }).c_str(),
                spread([](const Result& r) { return r.load; }).c_str());
    std::fflush(stdout);
}

int orchestrate(const QStringList& args) {
    auto value = [&](const char* name, const QString& fallback) {
        int at = args.indexOf(name);
        return at >= 0 ? args.value(at + 1) : fallback;
    };
    Setup setup;
    setup.self = selfPath();
    setup.seconds = value("--seconds", "10").toInt();
    setup.warmup = value("--warmup", "3").toInt();
    setup.instant = args.contains("--instant");
    setup.size = value("--size", "1920x1080").toStdString();
    setup.presenterCpus = value("--presenter-cpus", "").toStdString();
    setup.scale = value("--scale", "1").toStdString();
    setup.quality = value("--quality", "3").toInt();
    const int runs = std::max(1, value("--runs", "1").toInt());
    std::vector<std::string> scenes = split(value("--scenes", "pattern,photo,grainy").toStdString());
    std::vector<std::string> counts = split(value("--viewers", "1,10,50").toStdString());
    int idleViewers = value("--idle-viewers", "10").toInt();
    std::string testservice = value("--testservice", VELMIO_TESTSERVICE).toStdString();

    Display presenterDisplay, viewerDisplay;
    if (!presenterDisplay.start(setup.size) || !viewerDisplay.start(setup.size)) {
        std::fprintf(stderr, "e2e_bench: cannot start Xvfb\n");
        return 1;
    }
    setup.presenterDisplay = &presenterDisplay;
    setup.viewerDisplay = &viewerDisplay;
    ChildProcess relay;
    if (!relay.start(testservice, {"velmio-testservice", "--exit-on-stdin-eof", "--max-participants", "200"})) {
        std::fprintf(stderr, "e2e_bench: cannot start %s\n", testservice.c_str());
        return 1;
    }
    std::map<std::string, std::string> ports = fields(relay.waitFor("web=", 10000));
    if (ports["web"].empty()) {
        std::fprintf(stderr, "e2e_bench: the test service did not start\n");
        return 1;
    }
    setup.web = "http://127.0.0.1:" + ports["web"] + "/db/getServer.aspx";
    setup.relay = &relay;

    std::printf("e2e_bench: %s, %d s measured after %d s of warm-up per row; instant screen build-up %s; "
                "picture quality %d; photographs at %sx their own scale (at least filling the screen); codec "
                "vector set %s; %ld processors (%s)%s%s\n",
                setup.size.c_str(), setup.seconds, setup.warmup, setup.instant ? "on" : "off", setup.quality,
                setup.scale.c_str(), velmio::JpegKernels::family().chosen().name, ::sysconf(_SC_NPROCESSORS_ONLN),
                cpuName().c_str(), setup.presenterCpus.empty() ? "" : "; presenter held to processors ",
                setup.presenterCpus.c_str());
    std::printf("| scene   | viewers | decoding viewer updates/s | all viewers updates/s min / median / max | "
                "latency median ms | p95 ms | samples | presenter CPU | relay CPU | viewers CPU (ms per update) | "
                "captures/s / changes/s | load |\n");
    std::vector<Result> results;
    for (const std::string& scene : scenes)
        for (const std::string& n : counts) {
            std::vector<Result> row;
            for (int run = 0; run < runs; ++run) {
                row.push_back(runScenario(setup, scene, std::atoi(n.c_str())));
                printResult(row.back());
                if (row.back().skipped)
                    break;
            }
            printSpread(row);
            results.insert(results.end(), row.begin(), row.end());
        }
    if (idleViewers > 0) {
        results.push_back(runScenario(setup, "still", idleViewers));
        printResult(results.back());
    }
    relay.finish(5000);
    for (const Result& r : results)
        if (!r.ok)
            return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int role = args.indexOf("--role");
    if (role >= 0) {
        QString name = args.value(role + 1);
        if (name == "scene")
            return runScene(argc, argv, args);
        if (name == "presenter")
            return runPresenter(argc, argv, args);
        if (name == "viewers")
            return runViewers(argc, argv, args);
        if (name == "repaints")
            return runRepaints(args);
        std::fprintf(stderr, "e2e_bench: unknown role %s\n", qPrintable(name));
        return 2;
    }
    return orchestrate(args);
}
