// The shipping velmio end to end: the test service, a presenter sharing its own private
// Xvfb display (timed start) and a viewer on another (timed join); the viewer's connection
// log says when its first screen arrived, and SIGTERM ends both with status 0.

#include "ProgramE2eSupport.h"

#include <chrono>
#include <thread>

namespace velmio::test {
namespace {

bool waitForLog(const ClientHome& home, const std::string& text, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (home.connectionLog().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

class ShippingProgramE2e : public ProgramE2eTest {};

TEST_F(ShippingProgramE2e, TheViewersFirstScreenArrivesAndSigtermEndsBoth) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = run(VELMIO_PROGRAM, *presenterHome);
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", 30000))
        << presenterHome->stderrText() << presenterHome->connectionLog();

    XvfbProcess viewerDisplay(1280, 1024);
    ASSERT_TRUE(viewerDisplay.isUp());
    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDisplay.name()});
    EXPECT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", 30000))
        << viewerHome->stderrText() << viewerHome->connectionLog();

    auto stopping = std::chrono::steady_clock::now();
    viewer->signal(SIGTERM);
    presenter->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(5000)) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(5000)) << presenterHome->stderrText();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(10));
}

// The presenter's X server goes away while a viewer watches (capture, pointer shapes and the
// input replay each have a connection of their own): the presenter ends with an exit status
// of its own, from one thread, never with a crash of two threads ending it at once.
TEST_F(ShippingProgramE2e, LosingTheDisplayEndsThePresenterWithoutACrash) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    // Qt ends a program whose display is gone with exit(1), without freeing what the
    // toolkit holds: leaks are not what is looked for here, every other error is.
    presenter = run(VELMIO_PROGRAM, *presenterHome, {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", 30000))
        << presenterHome->stderrText() << presenterHome->connectionLog();
    XvfbProcess viewerDisplay(1280, 1024);
    ASSERT_TRUE(viewerDisplay.isUp());
    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDisplay.name()});
    ASSERT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", 30000))
        << viewerHome->stderrText() << viewerHome->connectionLog();

    display.reset(); // the presenter's display ends
    const int status = presenter->waitExit(20000);
    const std::string output = presenterHome->stderrText();
    EXPECT_GE(status, 0) << "the presenter did not end of itself\n" << output;
    EXPECT_EQ(std::string::npos, output.find("ERROR: AddressSanitizer")) << output;
    EXPECT_EQ(std::string::npos, output.find("double free")) << output;
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(5000)) << viewerHome->stderrText();
}

} // namespace
} // namespace velmio::test
