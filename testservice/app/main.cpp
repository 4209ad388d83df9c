// velmio-testservice: the local session web service and relay for tests and the demo.
// Prints "web=PORT relay=PORT" as its first line, then serves until SIGINT, SIGTERM, the
// "quit" command or (with --exit-on-stdin-eof) the end of stdin.

#include "foundation/base/Exception.h"
#include "testservice/TestService.h"
#include "testservice/TestServiceOptions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

int main(int argc, char** argv) {
    // SIGINT and SIGTERM are taken as input of a signal descriptor that the service polls
    // beside its sockets, not by a handler: a signal that arrives at any moment after this
    // (before the ports are printed, say) waits there until the service reads it, and no
    // handler can be missed. Blocked before anything else runs, so that every thread started
    // later blocks them too.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    const int stopFd = ::signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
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
    if (stopFd < 0) {
        std::fprintf(stderr, "velmio-testservice: cannot take signals (error %d)\n", errno);
        return 1;
    }
    service.setStopInput(stopFd);

    std::printf("%s\n", service.portsLine().c_str());
    std::fflush(stdout);

    if (options.readStdin) {
        // poll() says when a line is there; one read() then never waits.
        service.setCommandInput(STDIN_FILENO, STDOUT_FILENO);
    }
    service.run();
    ::close(stopFd);
    return 0;
}
