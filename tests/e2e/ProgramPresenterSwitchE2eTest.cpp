// A presenter switch and back between two programs (velmio-scripted on the test service).
// After each switch, on both sides: the roles and the session mode follow, the session tool
// bar is open with the buttons of the new role, the new presenter's whiteboard is offered
// and its grant lets the other draw (the stroke reaches the new presenter), the switching
// notice is gone, group chat restricted by the former presenter is open again, and the
// viewer follows the new presenter's pointer (its reports, control code 11, arrive).

#include "ProgramE2eSupport.h"

#include <QColor>
#include <QImage>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace velmio::test {
namespace {

class ProgramPresenterSwitchE2e : public ProgramE2eTest {
protected:
    // Runs one UI step and returns its answer ("ui ok ..." or "ui failed ...").
    static std::string step(ProgramProcess& process, const std::string& line, int ms = 30000) {
        const int from = static_cast<int>(process.lines().size());
        process.send(line);
        const int found = process.waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
        return found < 0 ? "no answer" : process.lines()[static_cast<size_t>(found)];
    }
    // Sends a command until its answer reads `expected` (the answer's first word is the
    // command's); the last answer when the deadline passed.
    static std::string pollFor(ProgramProcess& process, const std::string& command, const std::string& expected,
                               int ms = 15000) {
        const std::string word = command.substr(0, command.find(' '));
        std::string last = "no answer";
        pollUntil(
            [&] {
                const int from = static_cast<int>(process.lines().size());
                process.send(command);
                const int found = process.waitForPrefix(word + " ", 5000, from);
                if (found >= 0)
                    last = process.lines()[static_cast<size_t>(found)];
                return last == expected;
            },
            std::chrono::milliseconds(100), std::chrono::milliseconds(ms));
        return last;
    }
    // The display name of the one other participant this program lists.
    static std::string otherName(ProgramProcess& process, bool presenterWanted) {
        const int from = static_cast<int>(process.lines().size());
        process.send("participants");
        const int found = process.waitForPrefix("participants ", 5000, from);
        if (found < 0)
            return std::string();
        std::string list = process.lines()[static_cast<size_t>(found)].substr(13);
        // Records "id:name:colour:p|v o|-" separated by ';'.
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(';', start);
            std::string record = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
            size_t a = record.find(':');
            size_t b = record.find(':', a + 1);
            size_t c = record.find(':', b + 1);
            if (a != std::string::npos && c != std::string::npos && (record[c + 1] == 'p') == presenterWanted)
                return record.substr(a + 1, b - a - 1);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return std::string();
    }

    // The former presenter restricts group chat, then hands the role over; the new
    // presenter says yes in its dialog.
    void switchFrom(ProgramProcess& former, ProgramProcess& next) {
        ASSERT_EQ("ui ok wait 12", step(former, "ui wait 12 allowed true")) << traceOf(former);
        const int shown = static_cast<int>(former.lines().size());
        ASSERT_EQ("ui ok show 12", step(former, "ui show 12"));
        if (former.waitForPrefix("shows 12 open", 100, shown) < 0) {
            ASSERT_EQ("ui ok open 12", step(former, "ui open 12"));
        }
        ASSERT_EQ("ui ok trigger 12/m_btnChatSettings unchecks",
                  step(former, "ui trigger 12/m_btnChatSettings Group Chat"));
        ASSERT_EQ("group-chat restricted", pollFor(next, "group-chat", "group-chat restricted")) << traceOf(next);

        const int formerFrom = static_cast<int>(former.lines().size());
        const int nextFrom = static_cast<int>(next.lines().size());
        former.send("switch");
        EXPECT_TRUE(onDialog(next, "BecomePresenterRequestDialog click m_btnYes"));
        const int given = next.waitForPrefix(eventLine(35), 20000, nextFrom);
        ASSERT_GE(given, 0) << traceOf(next);
        ASSERT_GE(former.waitForPrefix(eventLine(34), 20000, formerFrom), 0) << traceOf(former);
        // The switching notice of the yes is gone once the role arrived.
        const int notice = waitForDialog(next, "PresenterSwitchProgressDialog", 10000, nextFrom);
        EXPECT_GE(notice, 0) << traceOf(next);
        EXPECT_GE(next.waitForPrefix("dialog closed PresenterSwitchProgressDialog", 10000, notice), 0) << traceOf(next);
    }

    // Everything a switch must leave right, `presenting` being the new presenter.
    void expectAfterSwitch(ProgramProcess& presenting, ProgramProcess& viewing, int pointerX, int pointerY) {
        // The former presenter sees the new presenter's screen (drawing needs the picture).
        int handedOver = -1;
        const std::vector<std::string> lines = viewing.lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(eventLine(34), 0) == 0)
                handedOver = static_cast<int>(i);
        ASSERT_GE(handedOver, 0);
        ASSERT_GE(viewing.waitForPrefix(eventLine(28), 20000, handedOver), 0) << traceOf(viewing);
        EXPECT_EQ("role presenter", pollFor(presenting, "role", "role presenter"));
        EXPECT_EQ("role viewer", pollFor(viewing, "role", "role viewer"));
        EXPECT_EQ("session-mode 1", pollFor(presenting, "session-mode", "session-mode 1"));
        EXPECT_EQ("session-mode 2", pollFor(viewing, "session-mode", "session-mode 2"));

        // The session tool bar: open on both sides, with the buttons of each role.
        EXPECT_EQ("ui ok wait 18", step(presenting, "ui wait 18 open true"));
        EXPECT_EQ("ui ok wait 18", step(viewing, "ui wait 18 open true"));
        const std::string presenterActions = step(presenting, "ui actions 18");
        EXPECT_EQ(0u, presenterActions.rfind("ui ok actions 18 Pause|", 0)) << presenterActions;
        EXPECT_NE(std::string::npos, presenterActions.find("Lock")) << presenterActions;
        EXPECT_EQ(std::string::npos, presenterActions.find("Zoom")) << presenterActions;
        const std::string viewerActions = step(viewing, "ui actions 18");
        EXPECT_EQ(0u, viewerActions.rfind("ui ok actions 18 Zoom O", 0)) << viewerActions;
        EXPECT_EQ(std::string::npos, viewerActions.find("Pause")) << viewerActions;

        // Group chat is open again for the new viewer.
        EXPECT_EQ("group-chat allowed", pollFor(viewing, "group-chat", "group-chat allowed"));
        EXPECT_EQ("group-chat allowed", pollFor(presenting, "group-chat", "group-chat allowed"));

        // The new presenter's whiteboard, and a grant from it that lets the other draw.
        const std::string viewerName = otherName(presenting, false);
        ASSERT_FALSE(viewerName.empty()) << traceOf(presenting);
        ASSERT_EQ("ui ok wait 15", step(presenting, "ui wait 15 allowed true")) << traceOf(presenting);
        ASSERT_EQ("ui ok open 15", step(presenting, "ui open 15"));
        const int beforeGrant = static_cast<int>(viewing.lines().size());
        const std::string granted = step(presenting, "ui wb-grant 15 " + viewerName);
        ASSERT_EQ(0u, granted.rfind("ui ok wb-grant 15 checked after ", 0)) << granted << "\n" << traceOf(presenting);
        ASSERT_TRUE(waitForGrantHeard(viewing, granted, beforeGrant)) << traceOf(viewing);
        ASSERT_EQ("ui ok wait 15", step(viewing, "ui wait 15 allowed true")) << traceOf(viewing);
        ASSERT_EQ("ui ok open 15", step(viewing, "ui open 15"));
        const int from = static_cast<int>(presenting.lines().size());
        const std::string drawn = step(viewing, "ui wb-draw 15 100 100 160 120 220 140");
        ASSERT_EQ(0u, drawn.rfind("ui ok wb-draw 15 ", 0)) << drawn << "\n" << traceOf(viewing);
        EXPECT_GE(presenting.waitForPrefix(eventLine(120), 15000, from), 0) << traceOf(presenting);
        EXPECT_EQ("ui ok close 15", step(viewing, "ui close 15"));
        EXPECT_EQ("ui ok close 15", step(presenting, "ui close 15"));

        // The viewer follows the new presenter's pointer.
        const std::string at = std::to_string(pointerX) + " " + std::to_string(pointerY);
        presenting.send("pointer-at " + at);
        EXPECT_EQ("pointer " + at, pollFor(viewing, "pointer", "pointer " + at)) << traceOf(viewing);
    }
};

TEST_F(ProgramPresenterSwitchE2e, AfterASwitchAndBackBothSidesHaveTheirRolesToolsAndPointer) {
    startSession();
    // A session the timed start began leaves the participant list closed.
    EXPECT_EQ("ui ok wait 0", step(*presenter, "ui wait 0 open false"));
    // The joined viewer follows the presenter's pointer from the start.
    presenter->send("pointer-at 101 51");
    EXPECT_EQ("pointer 101 51", pollFor(*viewer, "pointer", "pointer 101 51")) << traceOf(*viewer);

    switchFrom(*presenter, *viewer);
    ASSERT_FALSE(HasFatalFailure());
    expectAfterSwitch(*viewer, *presenter, 211, 77);
    ASSERT_FALSE(HasFatalFailure());

    switchFrom(*viewer, *presenter);
    ASSERT_FALSE(HasFatalFailure());
    expectAfterSwitch(*presenter, *viewer, 150, 90);

    // A viewer that accepted a switch answers a watch request with 7, not with 4. This client
    // asks nobody to watch (the request here comes from the test), so the presenter takes
    // that 7 from nobody: it arrives, is dropped, and does not clear the pause.
    const int from = static_cast<int>(presenter->lines().size());
    presenter->send("watch");
    const std::string dropped = "event 142 from participant";
    EXPECT_TRUE(pollUntil([&] { return presenterHome->connectionLog().find(dropped) != std::string::npos; },
                          std::chrono::milliseconds(100)))
        << traceOf(*viewer);
    EXPECT_LT(presenter->waitForPrefix(eventLine(142), 0, from), 0);
    quitBoth();
}

// A newcomer is brought up to date by the organizer presenting: its colour ('K'), the
// presenter's status ('A') and name ('B'), the session settings (21), the company logo ('L')
// and who holds remote control ('D').
TEST_F(ProgramPresenterSwitchE2e, ANewcomerHearsTheColourStatusNameSettingsLogoAndControlHolder) {
    char pattern[] = "/tmp/velmio-logo-XXXXXX.png";
    int fd = ::mkstemps(pattern, 4);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string logoPath = pattern;
    struct Removal {
        std::string path;
        ~Removal() { ::unlink(path.c_str()); }
    } removal{logoPath};
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(10, 120, 200));
    ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "PNG"));

    startSession({"PFN_COMPANY_LOGO=" + logoPath});
    ASSERT_FALSE(HasFatalFailure());

    // The first viewer takes remote control from the participant list.
    ASSERT_EQ("ui ok open 0", step(*presenter, "ui open 0"));
    ASSERT_EQ("ui ok pick 0/m_comboRemoteControl", step(*presenter, "ui pick 0/m_comboRemoteControl Viewer"));
    ASSERT_GE(viewer->waitFor(
                  [](const std::string& l) {
                      return l.rfind("control ", 0) == 0 && l.size() > 3 && l.compare(l.size() - 3, 3, " on") == 0;
                  },
                  10000),
              0)
        << traceOf(*viewer);

    // A second viewer joins.
    ClientHome secondHome(service->webUrl(), "second", timedJoin(kSessionKey));
    std::unique_ptr<ProgramProcess> second = scripted(secondHome);
    ASSERT_GE(second->waitForPrefix(eventLine(28), 30000), 0) << secondHome.stderrText();
    const int presenterAt = second->waitForPrefix(eventLine(16), 1000);
    ASSERT_GE(presenterAt, 0);
    std::string presenterInfo = second->lines()[static_cast<size_t>(presenterAt)]; // "event 16 a id sender"
    presenterInfo = presenterInfo.substr(eventLine(16).size());
    presenterInfo = presenterInfo.substr(presenterInfo.find(' ') + 1);
    const std::string presenterId = presenterInfo.substr(0, presenterInfo.find(' '));
    struct Expected {
        const char* what;
        int event;
    };
    for (Expected e : {Expected{"'K' its colour", 122}, Expected{"'A' the presenter's status", 109},
                       Expected{"'B' the presenter's name", 108}, Expected{"21 the session settings", 145},
                       Expected{"'L' the company logo", 123}, Expected{"'D' the control holder", 114}}) {
        SCOPED_TRACE(e.what);
        const std::string suffix = " " + presenterId;
        EXPECT_GE(second->waitFor(
                      [&](const std::string& l) {
                          return l.rfind(eventLine(e.event), 0) == 0 && l.size() > suffix.size() &&
                                 l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0;
                      },
                      10000),
                  0)
            << traceOf(*second);
    }
    second->send("quit");
    EXPECT_EQ(0, second->waitExit(10000));
    quitBoth();
}

// Started hidden ("-asp", the start at log-on): the window stays out of sight with the join
// panel open in it, there as soon as the window is shown.
TEST_F(ProgramPresenterSwitchE2e, StartedHiddenTheJoinPanelIsOpenInTheHiddenWindow) {
    viewerHome = home("viewer", {});
    std::vector<std::string> env;
    for (std::string& entry : viewerHome->environment(display->name()))
        env.push_back(entry);
    viewer = std::make_unique<ProgramProcess>(VELMIO_SCRIPTED, std::vector<std::string>{"-asp"}, env,
                                              viewerHome->stderrFile());
    ASSERT_TRUE(viewer->isStarted());
    ASSERT_GE(viewer->waitForPrefix("ready", 30000), 0) << viewerHome->stderrText();
    EXPECT_EQ("ui ok wait 3", step(*viewer, "ui wait 3 open true")) << traceOf(*viewer);
    // Without a tray (this display has none) the window is minimised instead of hidden.
    EXPECT_EQ("ui ok wait window", step(*viewer, "ui wait window minimized true"));
    quitBoth();
}

} // namespace
} // namespace velmio::test
