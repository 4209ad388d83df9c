// velmio-testservice: the local session web service and relay for tests and the demo.
// Prints "web=PORT relay=PORT" as its first line, then serves until SIGINT, SIGTERM, the
// "quit" command or (with --exit-on-stdin-eof) the end of stdin.

#include "foundation/base/Exception.h"
#include "testservice/TestService.h"
#include "testservice/TestServiceOptions.h"

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

velmio::TestService* g_service = nullptr;

extern "C" void onSignal(int) {
    // stop() only stores a flag and writes to an eventfd: both safe in a handler.
    if (g_service)
        g_service->stop();
}

} // namespace

int main(int argc, char** argv) {
    velmio::TestServiceOptions options;
    velmio::String error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "velmio-testservice: %s\n%s", error.c_str(), velmio::TestServiceOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(velmio::TestServiceOptions::usage(), stdout);
        return 0;
    }

    velmio::TestService service(options);
    try {
        service.bind();
    } catch (const velmio::SocketException& e) {
        std::fprintf(stderr, "velmio-testservice: cannot listen on 127.0.0.1 (error %d)\n", e.errorCode);
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    g_service = &service;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    std::printf("%s\n", service.portsLine().c_str());
    std::fflush(stdout);

    if (options.readStdin) {
        // poll() says when a line is there; one read() then never waits.
        service.setCommandInput(STDIN_FILENO, STDOUT_FILENO);
    }
    service.run();
    g_service = nullptr;
    return 0;
}
