#include "testservice/TestServiceOptions.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace velmio {

namespace {

// A whole decimal number within [low, high].
bool toInt(const char* text, int low, int high, int& out) {
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

// "HOST:PORT" with a port of 1-65535.
bool toHostPort(const String& text, String& host, int& port) {
    int colon = text.lastIndexOf(':');
    if (colon <= 0)
        return false;
    host = text.substring(0, colon);
    return toInt(text.substring(colon + 1).c_str(), 1, 65535, port);
}

} // namespace

bool TestServiceOptions::parseWebError(const String& text, WebError& out) {
    String rest(text);
    out = WebError();
    int equals = rest.indexOf('=');
    int firstColon = rest.indexOf(':');
    if (equals >= 0 && (firstColon < 0 || equals < firstColon)) {
        out.command = rest.substring(0, equals);
        rest = rest.substring(equals + 1);
    }
    int colon = rest.indexOf(':');
    String code = colon >= 0 ? rest.substring(0, colon) : rest;
    if (colon >= 0)
        out.reason = rest.substring(colon + 1);
    return toInt(code.c_str(), INT_MIN, INT_MAX, out.code);
}

bool TestServiceOptions::parse(int argc, const char* const* argv, String& error) {
    for (int i = 1; i < argc; ++i) {
        String name(argv[i]);
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto needValue = [&]() -> bool {
            if (!value) {
                error = "missing value for " + name;
                return false;
            }
            ++i;
            return true;
        };
        auto intValue = [&](int low, int high, int& out) -> bool {
            if (!needValue())
                return false;
            if (!toInt(value, low, high, out)) {
                error = "bad value for " + name + ": " + String(value);
                return false;
            }
            return true;
        };

        if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--web-port") {
            if (!intValue(0, 65535, webPort))
                return false;
        } else if (name == "--relay-port") {
            if (!intValue(0, 65535, relayPort))
                return false;
        } else if (name == "--relay-host") {
            if (!needValue())
                return false;
            relayHost = value;
        } else if (name == "--tunnel-url") {
            if (!needValue())
                return false;
            tunnelUrl = value;
        } else if (name == "--files") {
            if (!needValue())
                return false;
            struct stat info {};
            if (::stat(value, &info) != 0 || !S_ISDIR(info.st_mode)) {
                error = "bad value for --files (not a folder): " + String(value);
                return false;
            }
            filesFolder = value;
        } else if (name == "--web-encrypted") {
            webEncrypted = true;
        } else if (name == "--web-random-key-bytes") {
            if (!intValue(0, 4096, webRandomKeyBytes))
                return false;
        } else if (name == "--web-silent") {
            webSilent = true;
        } else if (name == "--web-error") {
            if (!needValue())
                return false;
            WebError webError;
            if (!parseWebError(String(value), webError)) {
                error = "bad value for --web-error: " + String(value);
                return false;
            }
            webErrors.add(webError);
        } else if (name == "--account") {
            if (!needValue())
                return false;
            String text(value);
            int colon = text.indexOf(':');
            if (colon <= 0) {
                error = "bad value for --account (NAME:KEYTEXT)";
                return false;
            }
            Account account;
            account.name = text.substring(0, colon);
            account.keyText = text.substring(colon + 1);
            accounts.add(account);
        } else if (name == "--create-server") {
            if (!needValue())
                return false;
            if (!toHostPort(String(value), createServerHost, createServerPort)) {
                error = "bad value for --create-server (HOST:PORT)";
                return false;
            }
        } else if (name == "--max-session-time") {
            if (!intValue(0, INT_MAX / 1000, maxSessionTime))
                return false;
        } else if (name == "--max-idle-time") {
            if (!intValue(0, INT_MAX / 1000, maxSessionIdleTime))
                return false;
        } else if (name == "--max-reconnect-time") {
            if (!intValue(0, INT_MAX / 1000, maxReconnectTime))
                return false;
        } else if (name == "--establishment-timeout") {
            if (!intValue(1, INT_MAX / 1000, establishmentTimeout))
                return false;
        } else if (name == "--time-warning") {
            if (!intValue(0, INT_MAX / 1000, timeWarning))
                return false;
        } else if (name == "--end-grace-ms") {
            if (!intValue(0, INT_MAX, endGraceMs))
                return false;
        } else if (name == "--max-participants") {
            if (!intValue(1, 100000, maxParticipants))
                return false;
        } else if (name == "--join-key-bytes") {
            if (!intValue(16, 32, joinRandomKeyBytes))
                return false;
            if (joinRandomKeyBytes != 16 && joinRandomKeyBytes != 32) {
                error = "--join-key-bytes takes 16 or 32";
                return false;
            }
        } else if (name == "--relay-compression") {
            if (!intValue(-1, 4, relayCompression))
                return false;
        } else if (name == "--refuse") {
            if (!needValue())
                return false;
            WebError refusal;
            if (!parseWebError(String(value), refusal) || !refusal.command.isEmpty() || refusal.code == 0) {
                error = "bad value for --refuse (CODE[:REASON])";
                return false;
            }
            refuseCode = refusal.code;
            refuseReason = refusal.reason;
        } else if (name == "--max-queued-bytes") {
            if (!intValue(64 * 1024, INT_MAX, maxQueuedBytes))
                return false;
        } else if (name == "--max-buffered-bytes") {
            if (!intValue(1024 * 1024, INT_MAX, maxBufferedBytes))
                return false;
        } else if (name == "--max-session-buffered-bytes") {
            if (!intValue(1024 * 1024, INT_MAX, maxSessionBufferedBytes))
                return false;
        } else if (name == "--packet-timeout-ms") {
            if (!intValue(100, INT_MAX, packetTimeoutMs))
                return false;
        } else if (name == "--max-inflate-rate") {
            if (!intValue(0, INT_MAX, maxInflateRate))
                return false;
        } else if (name == "--max-receive-rate") {
            if (!intValue(0, INT_MAX, maxReceiveRate))
                return false;
        } else if (name == "--request-timeout-ms") {
            if (!intValue(100, INT_MAX, requestTimeoutMs))
                return false;
        } else if (name == "--verbose" || name == "-v") {
            verbose = true;
        } else if (name == "--log") {
            if (!needValue())
                return false;
            logFile = value;
        } else if (name == "--no-stdin") {
            readStdin = false;
        } else if (name == "--exit-on-stdin-eof") {
            exitOnStdinEof = true;
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    return true;
}

const char* TestServiceOptions::usage() {
    return "usage: velmio-testservice [options]\n"
           "A local session web service and relay on 127.0.0.1 for tests and the demo.\n"
           "The first line on stdout is \"web=PORT relay=PORT\".\n"
           "  --web-port N, --relay-port N   ports to bind (0 or absent: free ports)\n"
           "  --relay-host HOST              host named in server_info (127.0.0.1)\n"
           "  --tunnel-url URL               tcp_http_url in server_info (empty)\n"
           "  --files DIR                    serve the files of DIR on the web port\n"
           "  --web-encrypted                GET_RANDOM_KEY hands out a key; requests must be AES\n"
           "  --web-random-key-bytes N       length of that key (32)\n"
           "  --account NAME:KEYTEXT         key text for the account NAME (repeatable)\n"
           "  --web-error [CMD=]CODE[:TEXT]  answer CMD (or every command) with this err_code\n"
           "  --web-silent                   never answer web requests\n"
           "  --request-timeout-ms MS        a web request must arrive within it (10000)\n"
           "  --create-server HOST:PORT      server_info for CREATE_SESSION (retry tests)\n"
           "  --max-session-time S           session time limit, 0 none (0)\n"
           "  --max-idle-time S              max_session_idle_time, reported only (0)\n"
           "  --max-reconnect-time S         how long a lost participant is kept (120)\n"
           "  --establishment-timeout S      relay join limit (40)\n"
           "  --time-warning S               warning 68 before the end (60)\n"
           "  --end-grace-ms MS              close what is left after a session end (3000)\n"
           "  --max-participants N           join refused with 104 beyond it (100)\n"
           "  --join-key-bytes 16|32         length of the relay join challenge (16)\n"
           "  --relay-compression N          filter mode of relayed packets, 0-4 (4)\n"
           "  --refuse CODE[:TEXT]           refuse every relay join with this code\n"
           "  --max-queued-bytes N           output per connection before it is dropped\n"
           "  --max-buffered-bytes N         relay input storage, all connections (96 MiB)\n"
           "  --max-session-buffered-bytes N relay input storage of one session (48 MiB)\n"
           "  --packet-timeout-ms MS         a relay packet must arrive within it (30000)\n"
           "  --max-inflate-rate N           bytes a participant's packets inflate to a second,\n"
           "                                 0 no bound (64 MiB)\n"
           "  --max-receive-rate N           bytes a participant is sent a second, from all\n"
           "                                 senders together, 0 no bound (64 MiB)\n"
           "  --verbose, --log FILE          log to stderr or to a file\n"
           "  --no-stdin                     do not read commands from stdin\n"
           "  --exit-on-stdin-eof            stop when stdin ends\n"
           "Commands (stdin lines, or GET /admin?cmd=...): see testservice/README.md\n";
}

} // namespace velmio
