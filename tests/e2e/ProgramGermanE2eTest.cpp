// The program in the desktop's language end to end: a viewer whose environment says
// LANGUAGE=de and whose settings name no language starts in German (and stores "de"): its
// join form and the refusal of a wrong session ID (notice and the form's red line) are
// German, and it joins the session. The steps go through the join panel's widgets by object name.

#include "ProgramE2eSupport.h"

#include <string>

namespace velmio::test {
namespace {

class ProgramGermanE2e : public ProgramE2eTest {
protected:
    std::string step(const std::string& line, int ms = 30000) {
        const int from = static_cast<int>(viewer->lines().size());
        viewer->send(line);
        const int found = viewer->waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
        return found < 0 ? "no answer" : viewer->lines()[static_cast<size_t>(found)];
    }
    std::string joinPanelRecord() {
        std::string record;
        for (const std::string& line : viewer->lines())
            if (line.rfind("shows 3 ", 0) == 0)
                record = line;
        return record;
    }
};

TEST_F(ProgramGermanE2e, ADesktopInGermanGivesAGermanJoinFormAndRefusal) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    viewerHome = std::make_unique<ClientHome>(service->webUrl(), "viewer", std::vector<std::string>{}, false);
    viewer = run(VELMIO_SCRIPTED, *viewerHome, {"LANGUAGE=de", "LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"});

    ASSERT_EQ("ui ok wait 3/m_btnJoinSession", step("ui wait 3/m_btnJoinSession enabled true")) << traceOf(*viewer);
    EXPECT_EQ("ui ok show 3", step("ui show 3"));
    for (const char* text : {"Sitzung beitreten", "Sitzungs-ID", "Ihr Name"})
        EXPECT_NE(std::string::npos, joinPanelRecord().find(text)) << text << "\n" << joinPanelRecord();
    EXPECT_EQ(std::string::npos, joinPanelRecord().find("Your Name")) << joinPanelRecord();
    EXPECT_NE(std::string::npos, viewerHome->dataFile("config.ini").find("LANGUAGE=de"))
        << viewerHome->dataFile("config.ini");

    // A session ID nobody created: the refusal, in the notice and the form's red line.
    EXPECT_EQ("ui ok set 3/m_editYourName", step("ui set 3/m_editYourName Viewer"));
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 987654321"));
    EXPECT_EQ("ui ok click 3/m_btnJoinSession", step("ui click 3/m_btnJoinSession"));
    const std::string refusal = "Ungültige Sitzungs-ID. Bitte prüfen Sie sie und versuchen Sie es erneut.";
    EXPECT_GE(viewer->waitForPrefix("notice " + refusal, 30000), 0) << traceOf(*viewer);
    EXPECT_EQ("ui ok wait 3/m_lblErrorMessage",
              step("ui wait 3/m_lblErrorMessage text Ungültige Sitzungs-ID. Bitte prüfen Sie sie und versuchen Sie es "
                   "erneut."))
        << traceOf(*viewer);

    // The right ID joins the session.
    EXPECT_EQ("ui ok set 3/m_editSessionId", step("ui set 3/m_editSessionId 123456789"));
    EXPECT_EQ("ui ok click 3/m_btnJoinSession", step("ui click 3/m_btnJoinSession"));
    ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << traceOf(*viewer);
    quitBoth();
}

} // namespace
} // namespace velmio::test
