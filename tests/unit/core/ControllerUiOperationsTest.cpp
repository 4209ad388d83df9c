// What the user interface changes through the controller's operations rather than through
// its parts: the indication the tray sets on the viewer window, and the lines of the log
// that stands in for the user interface until the program's windows exist.

#include "ControllerTestOptions.h"
#include "tests/support/CoreTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/ui/LoggingUiNotifier.h"
#include "engine/viewer/ViewerDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmio::test {
namespace {

TEST(ControllerUiOperations, TheTraysIndicationReachesTheViewerWindow) {
    TempHome home;
    TestController t(fakeDesktopOptionsIn(home));
    Jux& jux = t.jux;
    ISessionCommands& commands = jux.commands();
    const ViewerDlg& window = jux.viewerWindow();
    commands.setViewerDimmed(true);
    commands.setViewerBlinkCounter(3);
    EXPECT_TRUE(window.isDimmed());
    EXPECT_EQ(window.blinkCounter(), 3);
    commands.setViewerDimmed(false);
    EXPECT_FALSE(window.isDimmed());
    EXPECT_EQ(window.blinkCounter(), 3);
}

TEST(ControllerUiOperations, TheStandInLogWritesEachNoticeAsOneTaggedLine) {
    std::vector<std::string> lines;
    LoggingUiNotifier ui([&lines](const char* line) { lines.emplace_back(line); });
    ui.participantAdded(12);
    const std::string longText(5000, 'x'); // longer than any line buffer
    ui.notice(QString::fromStdString(longText));
    ui.showBusy(QString());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"UI> participant 12 added", "UI> notice: " + longText, "UI> busy: done"}));

    LoggingUiNotifier silent; // no writer: the notices go nowhere
    silent.notice(QStringLiteral("nobody reads this"));
}

} // namespace
} // namespace velmio::test
