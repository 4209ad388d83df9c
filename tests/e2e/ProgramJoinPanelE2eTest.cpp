// The join panel of the program end to end: velmio-testservice, a presenter whose timed
// start creates the session, and a viewer (velmio-scripted with its main window) whose user
// types the session ID into the join panel. The steps go through the panel's own widgets
// by object name; what the panel shows is read from the program's record of it.

#include "ProgramE2eSupport.h"

#include "tests/support/WaitUntil.h"

#include <chrono>
#include <string>
#include <thread>

namespace velmio::test {
namespace {

class ProgramJoinPanelE2e : public ProgramE2eTest {
protected:
    // Runs UI steps (one or more lines, sent in one write so that nothing happens between
    // them) and returns the answer of the last one ("ui ok ..." or "ui failed ...").
    std::string step(const std::string& lines, int ms = 30000) {
        const int from = static_cast<int>(viewer->lines().size());
        int count = 0;
        for (size_t at = 0; at != std::string::npos; at = lines.find('\n', at + 1))
            ++count;
        viewer->send(lines);
        int found = from - 1;
        for (int i = 0; i < count; ++i) {
            found = viewer->waitFor(
                [](const std::string& line) {
                    return line.rfind("ui ok ", 0) == 0 || line.rfind("ui failed ", 0) == 0;
                },
                ms, found + 1);
            if (found < 0)
                return "no answer";
        }
        return viewer->lines()[static_cast<size_t>(found)];
    }
    // The record of panel 3 that a "ui show 3" printed last.
    std::string joinPanelRecord() {
        std::string record;
        for (const std::string& line : viewer->lines())
            if (line.rfind("shows 3 ", 0) == 0)
                record = line;
        return record;
    }
};

TEST_F(ProgramJoinPanelE2e, TheUserTypesTheIdSeesTheConnectingFormAWrongIdBringsTheRedLineBackAndTheWindowLeaves) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    viewerHome = home("viewer", {});
    viewer = scripted(*viewerHome);
    ASSERT_GE(viewer->waitForPrefix("ready", 30000), 0) << viewerHome->stderrText();

    // The window opens with the join panel; its button waits for the account's profiles.
    ASSERT_EQ("ui ok wait 3/m_btnJoinSession", step("ui wait 3/m_btnJoinSession enabled true")) << traceOf(*viewer);
    EXPECT_EQ("ui ok set 3/m_editYourName", step("ui set 3/m_editYourName Viewer"));

    // Too short: the field's own message, nothing is sent.
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 12345"));
    EXPECT_EQ("ui ok click 3/m_btnJoinSession", step("ui click 3/m_btnJoinSession"));
    EXPECT_GE(waitForDialog(*viewer, "QMessageBox", 10000, 0, "Please enter a 9-digit session ID."), 0)
        << traceOf(*viewer);
    EXPECT_TRUE(onDialog(*viewer, "QMessageBox click OK"));

    // A session ID nobody created: connecting, then the entry form with the reason in red.
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 987654321"));
    EXPECT_EQ("ui ok show 3", step("ui click 3/m_btnJoinSession\nui show 3"));
    EXPECT_NE(std::string::npos, joinPanelRecord().find("shows 3 open JoinConnectingWidget:")) << joinPanelRecord();
    EXPECT_NE(std::string::npos,
              joinPanelRecord().find("m_lblConnectingSession=QLabel \"Connecting to the session...\""))
        << joinPanelRecord();
    EXPECT_EQ("ui ok wait 3/m_lblErrorMessage",
              step("ui wait 3/m_lblErrorMessage text Incorrect session ID. Please check and try again."));
    EXPECT_EQ("ui ok wait 3/m_lblErrorMessage", step("ui wait 3/m_lblErrorMessage visible true"));
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 height 210"));
    EXPECT_EQ("ui ok show 3", step("ui show 3"));
    EXPECT_NE(std::string::npos, joinPanelRecord().find("shows 3 open JoinSessionWidget:")) << joinPanelRecord();

    // The right ID typed key by key; Enter in the name field joins. The connecting form
    // shows until the session's first picture, then the panel closes and leaves the bar.
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 123456789"));
    EXPECT_EQ("ui ok wait 3/m_editSessionId", step("ui wait 3/m_editSessionId text 123-456-789"));
    EXPECT_EQ("ui ok show 3", step("ui key 3/m_editYourName Return\nui show 3"));
    EXPECT_NE(std::string::npos, joinPanelRecord().find("shows 3 open JoinConnectingWidget:")) << joinPanelRecord();
    ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << traceOf(*viewer);
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 open false"));
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 allowed false"));
    EXPECT_EQ("ui ok wait 3/button", step("ui wait 3/button visible false"));

    // Closing the main window in a session asks first; yes leaves the session, which ends
    // the program.
    EXPECT_EQ("ui ok close-window window", step("ui close-window window"));
    ASSERT_GE(waitForDialog(*viewer, "QMessageBox", 10000, 0, "Are you sure you want to quit the session?"), 0)
        << traceOf(*viewer);
    EXPECT_TRUE(onDialog(*viewer, "QMessageBox click Yes"));
    EXPECT_GE(viewer->waitForPrefix(eventLine(4), 10000), 0) << traceOf(*viewer);
    EXPECT_EQ(0, viewer->waitExit(10000));
    quitBoth();
}

// A password, a name and a chat line in other scripts than English's, put in as an input
// method commits them.
constexpr const char* kForeignPassword = "pässwörd-密码";
constexpr const char* kForeignName = "Zoë Ångström وليد";
constexpr const char* kForeignLine = "Grüße, 你好, مرحبا";

TEST_F(ProgramJoinPanelE2e, ClosingTheConnectingFormCancelsTheJoinThenANameAndPasswordInAnyScriptJoin) {
    presenterHome = home("presenter", timedStart(kSessionKey, {"USE_SESSION_PASSWORD=true",
                                                               std::string("SESSION_PASSWORD=") + kForeignPassword}));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    viewerHome = home("viewer", {});
    viewer = scripted(*viewerHome);
    ASSERT_EQ("ui ok wait 3/m_btnJoinSession", step("ui wait 3/m_btnJoinSession enabled true")) << traceOf(*viewer);

    // The session asks for its password; while the question is open the connecting form
    // stands, and its close button cancels the join.
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 123456789"));
    EXPECT_EQ("ui ok click 3/m_btnJoinSession", step("ui click 3/m_btnJoinSession"));
    const int asked = waitForDialog(*viewer, "SessionPasswordRequestDialog");
    ASSERT_GE(asked, 0) << traceOf(*viewer);
    EXPECT_NE(std::string::npos, viewer->lines()[asked].find("123-456-789")) << viewer->lines()[asked];
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 class JoinConnectingWidget"));
    EXPECT_EQ("ui ok click 3/m_btnClose", step("ui click 3/m_btnClose"));
    const int cancelled = viewer->waitForPrefix(eventLine(92), 10000);
    ASSERT_GE(cancelled, 0) << traceOf(*viewer);

    // The driver's cancel that follows resets the session: the entry form is back, empty of
    // any error, and the program goes on outside a session.
    EXPECT_GT(viewer->waitForPrefix(eventLine(23), 10000, cancelled), cancelled);
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 class JoinSessionWidget")) << traceOf(*viewer);
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 open true"));
    EXPECT_EQ("ui ok wait 3/m_lblErrorMessage", step("ui wait 3/m_lblErrorMessage visible false"));
    EXPECT_EQ(-1, viewer->indexOf("dialog shown ConnectionFailureNotificationDialog"));
    // The question that belonged to the cancelled join went with it.
    EXPECT_GE(viewer->indexOf("dialog closed SessionPasswordRequestDialog", asked), 0) << traceOf(*viewer);
    EXPECT_EQ(-1, viewer->indexOf(eventLine(19)));

    // The second try: the name and the password are not on the keyboard's keys, so they are
    // put in whole; the password is accepted (the first picture comes) and the presenter's
    // list shows the name, its chat the line as the viewer wrote it.
    const std::string name = kForeignName;
    EXPECT_EQ(0u, step("ui type 3/m_editYourName " + name).rfind("ui failed type 3/m_editYourName: not on the", 0));
    EXPECT_EQ("ui ok set 3/m_editYourName", step("ui set 3/m_editYourName"));
    EXPECT_EQ("ui ok insert 3/m_editYourName", step("ui insert 3/m_editYourName " + name));
    EXPECT_EQ("ui ok wait 3/m_editYourName", step("ui wait 3/m_editYourName text " + name));
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 123456789"));
    const int again = static_cast<int>(viewer->lines().size());
    EXPECT_EQ("ui ok click 3/m_btnJoinSession", step("ui click 3/m_btnJoinSession"));
    ASSERT_GE(waitForDialog(*viewer, "SessionPasswordRequestDialog", 30000, again), 0) << traceOf(*viewer);
    EXPECT_TRUE(
        onDialog(*viewer, std::string("SessionPasswordRequestDialog insert m_txtPassword ") + kForeignPassword));
    EXPECT_TRUE(onDialog(*viewer, "SessionPasswordRequestDialog click m_btnJoinSession"));
    ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000, again), 0) << traceOf(*viewer);

    for (const char* panel : {"0", "12"})
        EXPECT_EQ(std::string("ui ok open ") + panel, stepAnswer(*presenter, std::string("ui open ") + panel));
    std::string rows;
    EXPECT_TRUE(pollUntil(
        [&] {
            rows = stepAnswer(*presenter, "ui items 0/m_lstParticipants");
            return rows.find("|" + name + "|") != std::string::npos;
        },
        std::chrono::milliseconds(100)))
        << rows;
    // The box shows its hint until the user clicks into it, as an input method's user does.
    EXPECT_EQ("ui ok open 12", step("ui open 12"));
    EXPECT_EQ("ui ok click 12/m_textEditChatSend", step("ui click 12/m_textEditChatSend"));
    EXPECT_EQ("ui ok insert 12/m_textEditChatSend",
              step(std::string("ui insert 12/m_textEditChatSend ") + kForeignLine));
    EXPECT_EQ("ui ok wait 12/m_textEditChatSend",
              step(std::string("ui wait 12/m_textEditChatSend text ") + kForeignLine));
    EXPECT_EQ("ui ok click 12/m_btnSend", step("ui click 12/m_btnSend"));
    const std::string shown = "[" + name + "] " + kForeignLine;
    EXPECT_EQ("ui ok contains 12/m_textEditChatReceived",
              stepAnswer(*presenter, "ui contains 12/m_textEditChatReceived " + shown))
        << traceOf(*viewer);
    quitBoth();
}

TEST_F(ProgramJoinPanelE2e, AgainstASlowServiceTheConnectingFormStandsUntilTheJoinEnds) {
    viewerHome = home("viewer", {});
    viewer = scripted(*viewerHome);
    ASSERT_EQ("ui ok wait 3/m_btnJoinSession", step("ui wait 3/m_btnJoinSession enabled true")) << traceOf(*viewer);
    EXPECT_EQ("ui ok set 3/m_editYourName", step("ui set 3/m_editYourName Viewer"));
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 123456789"));

    // The service takes its time: Return, and the connecting form shows with its text, the
    // window as high as the form, and stays while the join waits.
    service->expectOk("silence on");
    EXPECT_EQ("ui ok key 3/m_editYourName", step("ui key 3/m_editYourName Return"));
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 class JoinConnectingWidget"));
    for (int look = 0; look < 3; ++look) {
        EXPECT_EQ("ui ok show 3", step("ui show 3"));
        const std::string record = joinPanelRecord();
        EXPECT_NE(std::string::npos, record.find("shows 3 open JoinConnectingWidget:")) << record;
        EXPECT_NE(std::string::npos, record.find("m_lblConnectingSession=QLabel \"Connecting to the session...\""))
            << record;
        EXPECT_EQ("ui ok wait 3", step("ui wait 3 height 71"));
        EXPECT_EQ("ui ok wait 3/m_lblConnectingSession", step("ui wait 3/m_lblConnectingSession visible true"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // it must still stand a moment later
    }
    EXPECT_EQ(-1, viewer->indexOf(eventLine(18)));

    // The user gives up: the entry form comes back.
    EXPECT_EQ("ui ok click 3/m_btnClose", step("ui click 3/m_btnClose"));
    EXPECT_EQ("ui ok wait 3", step("ui wait 3 class JoinSessionWidget")) << traceOf(*viewer);
    service->expectOk("silence off");
    quitBoth();
}

} // namespace
} // namespace velmio::test
