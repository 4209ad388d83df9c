#pragma once
// TestServiceOptions: everything the local test service can be told at start, with the
// defaults it runs with. Filled from the command line by parse() or set directly by
// in-process tests. A plain value; copied into the service at construction.
//
// Times are seconds unless the name says ms. No option carries a built-in key, password or
// session id: sessions, keys and party ids are made at run time.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

class TestServiceOptions {
public:
    // An error the web service answers instead of doing the command.
    struct WebError {
        String command; // "CREATE_SESSION", ...; empty: every command but GET_RANDOM_KEY
        int code = 0;
        String reason;
    };
    // An account: the user name as given (hex-encoded for matching "uid") and the key text
    // both sides mix into the web-service key.
    struct Account {
        String name;
        String keyText;
    };

    int webPort = 0;                // 0: a free port
    int relayPort = 0;              // 0: a free port
    String relayHost = "127.0.0.1"; // the host named in "server_info"
    String tunnelUrl;               // "tcp_http_url"; empty by default
    String filesFolder;             // served on the web port (FileService); empty: none

    // Web service.
    bool webEncrypted = false;    // GET_RANDOM_KEY hands out a random value and requires AES
    int webRandomKeyBytes = 32;   // length of that value (anything but 32 is for client tests)
    bool webSilent = false;       // accept and read requests but never answer them
    int requestTimeoutMs = 10000; // a web request must arrive whole within it of its first byte
    Array<WebError> webErrors;
    Array<Account> accounts;
    // "server_info" given to CREATE_SESSION instead of the relay (GET_ANOTHER_SERVER always
    // names the relay): lets a client's create retry be tested. Port 0: not used.
    String createServerHost;
    int createServerPort = 0;

    // Limits handed out with every session and enforced by the relay.
    int maxSessionTime = 0;        // 0: unlimited; else the session ends after it
    int maxSessionIdleTime = 0;    // reported only
    int maxReconnectTime = 120;    // a lost participant is kept this long
    int establishmentTimeout = 40; // a relay join must complete within it
    int timeWarning = 60;          // 68 kind 2 this many seconds before the end
    int endGraceMs = 3000;         // after a session end, connections left open are closed
    int maxParticipants = 100;

    // Relay.
    int joinRandomKeyBytes = 16; // length of the join challenge: 16 or 32
    int relayCompression = 4;    // packet filter mode the relay writes with (4: LZO)
    int refuseCode = 0;          // non-zero: every relay join is refused with it
    String refuseReason;
    int maxQueuedBytes = 64 * 1024 * 1024; // per connection; a slower reader is dropped
    // Input storage all relay connections together may hold (packets not yet whole and what
    // is kept between packets), and the connections of one session (joins that have not
    // named a session yet count as one): when a read would pass either, kept storage is let
    // go and connections that hold bytes without finishing them are dropped.
    int maxBufferedBytes = 96 * 1024 * 1024;
    int maxSessionBufferedBytes = 48 * 1024 * 1024;
    // A relay packet must arrive whole within it of its first byte, else its connection is
    // dropped (a stalled packet holds the budget for nothing).
    int packetTimeoutMs = 30000;
    // What one participant's packets may inflate to in the relay, bytes a second (at most a
    // second's worth saved up); an overdrawn participant's packets wait. 0: no bound.
    int maxInflateRate = 64 * 1024 * 1024;
    // What the messages one participant is sent may inflate to, from all senders together,
    // bytes a second (at most a second's worth saved up); a sender whose message overdraws a
    // receiver waits until that receiver is paid off. 0: no bound.
    int maxReceiveRate = 64 * 1024 * 1024;

    // Program.
    bool verbose = false;
    String logFile;
    bool readStdin = true;
    bool exitOnStdinEof = false;

    // Fills the options from argv (argv[0] is skipped). False with error set for an unknown
    // option, a missing or malformed value; true with help set for --help.
    bool parse(int argc, const char* const* argv, String& error);
    bool help = false;

    // The text --help prints.
    static const char* usage();

    // Parses "[CMD=]CODE[:REASON]"; false when CODE is not a number.
    static bool parseWebError(const String& text, WebError& out);
};

} // namespace velmio
