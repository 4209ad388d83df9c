// The tray end to end, as a new user works it on a desktop without a system tray (a private
// Xvfb display): the presenter gives the viewer keyboard and mouse control from the tray's
// menu and takes it back, a notice shows each time, and the main window, sent away from the
// tray's Panel entry, can always be brought back.

#include "ProgramE2eSupport.h"

namespace velmio::test {
namespace {

class TrayE2e : public ProgramE2eTest {};

TEST_F(TrayE2e, ThePresenterGivesAndTakesBackControlFromTheTrayMenu) {
    startSession();
    ASSERT_FALSE(HasFatalFailure());

    // The presenter's menu offers the viewer under Give Control.
    presenter->send("ui tray-menu show");
    int shown = presenter->waitForPrefix("ui ok tray-menu show ", 10000);
    ASSERT_GE(shown, 0) << traceOf(*presenter);
    EXPECT_NE(std::string::npos, presenter->lines()[shown].find("Give Control>")) << presenter->lines()[shown];
    EXPECT_NE(std::string::npos, presenter->lines()[shown].find("End Session")) << presenter->lines()[shown];

    // Given: the viewer hears it, the presenter sees the notice and the tooltip.
    presenter->send("ui tray-menu choose Give Control/Viewer");
    ASSERT_GE(presenter->waitForPrefix("ui ok tray-menu choose", 10000), 0) << traceOf(*presenter);
    ASSERT_GE(viewer->waitForPrefix(eventLine(41), 10000), 0) << traceOf(*viewer);
    // Every participant hears who holds control ('D').
    EXPECT_GE(
        viewer->waitFor(
            [](const std::string& l) { return l.rfind("control ", 0) == 0 && l.find(" on") != std::string::npos; },
            10000),
        0)
        << traceOf(*viewer);
    EXPECT_GE(presenter->waitForPrefix("notice Viewer\\nhas remote control.", 10000), 0) << traceOf(*presenter);
    presenter->send("ui wait top/popupframeClass/m_msgText visible true");
    EXPECT_GE(presenter->waitForPrefix("ui ok wait", 10000), 0) << traceOf(*presenter);
    int from = static_cast<int>(presenter->lines().size());
    presenter->send("ui tray-menu tip");
    int tip = presenter->waitForPrefix("ui ok tray-menu tip ", 10000, from);
    ASSERT_GE(tip, 0);
    EXPECT_NE(std::string::npos, presenter->lines()[tip].find("Remote keyboard and mouse control by Viewer."));

    // The holder's entry takes control back.
    presenter->send("ui tray-menu choose Give Control/Viewer");
    ASSERT_GE(viewer->waitForPrefix(eventLine(42), 10000), 0) << traceOf(*viewer);
    EXPECT_GE(
        viewer->waitFor(
            [](const std::string& l) { return l.rfind("control ", 0) == 0 && l.find(" off") != std::string::npos; },
            10000),
        0)
        << traceOf(*viewer);
    EXPECT_GE(presenter->waitForPrefix("notice Remote keyboard and mouse control disabled.", 10000), 0)
        << traceOf(*presenter);

    // Without a tray the Panel entry never hides the window (it minimises it where a window
    // manager can; this display has none); the entry brings it back.
    for (int round = 0; round < 2; ++round) {
        from = static_cast<int>(presenter->lines().size());
        presenter->send("ui tray-menu panel");
        presenter->send("ui wait window visible true");
        EXPECT_GE(presenter->waitForPrefix("ui ok wait window", 10000, from), 0) << traceOf(*presenter);
    }
    EXPECT_EQ(-1, presenter->indexOf("ui failed tray-menu")) << traceOf(*presenter);
    quitBoth();
}

} // namespace
} // namespace velmio::test
