// The join panel of the program end to end: velmio-testservice, a presenter whose timed
// start creates the session, and a viewer (velmio-scripted with its main window) whose user
// types the session ID into the join panel. The steps go through the panel's own widgets
// by object name; what the panel shows is read from the program's record of it.

#include "ProgramE2eSupport.h"

#include <string>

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

TEST_F(ProgramJoinPanelE2e, TheUserTypesTheIdSeesTheConnectingFormAndAWrongIdBringsTheRedLineBack) {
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
    EXPECT_GE(viewer->waitForPrefix("prompt message Please enter a 9-digit session ID.", 10000), 0);
    viewer->send("answer message ok");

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
    quitBoth();
}

} // namespace
} // namespace velmio::test
