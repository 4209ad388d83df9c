// Three paths of a session between velmio-scripted programs on the test service: a viewer
// waiting in the lounge until its presenter reaches the relay, the organizer handing its
// role to the presenter as it leaves (the presenter reconnecting on the way), and the
// presenter disconnecting a viewer from its participant list.

#include "ProgramE2eSupport.h"
#include "tests/support/GalleryFolder.h"
#include "tests/support/RawClient.h"

#include "foundation/text/TextHelpers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace velmio::test {
namespace {

// One record of the "participants" command: "id:name:colour:<p|v><o|->".
struct PathParticipant {
    int id = 0;
    bool presenter = false;
    bool organizer = false;
};

class ProgramSessionPathsE2e : public ProgramE2eTest {
protected:
    // Runs one UI step and returns its answer ("ui ok ..." or "ui failed ...").
    static std::string step(ProgramProcess& program, const std::string& line, int ms = 30000) {
        const int from = static_cast<int>(program.lines().size());
        program.send(line);
        const int found = program.waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
        return found < 0 ? "no answer" : program.lines()[static_cast<size_t>(found)];
    }
    // The participants as the program's list holds them now.
    static std::vector<PathParticipant> listOf(ProgramProcess& program) {
        const int from = static_cast<int>(program.lines().size());
        program.send("participants");
        const int at = program.waitForPrefix("participants ", 10000, from);
        std::vector<PathParticipant> list;
        if (at < 0)
            return list;
        std::istringstream records(program.lines()[static_cast<size_t>(at)].substr(13));
        for (std::string record; std::getline(records, record, ';');) {
            if (record.size() < 2)
                continue;
            list.push_back({std::atoi(record.c_str()), record[record.size() - 2] == 'p', record.back() == 'o'});
        }
        return list;
    }
    static PathParticipant presenterOf(ProgramProcess& program) {
        for (const PathParticipant& p : listOf(program))
            if (p.presenter)
                return p;
        return {};
    }
    // The program's first line from `from` on that is the event, sent by `sender`.
    static int eventFrom(ProgramProcess& program, int type, int sender, int from, int ms = 15000) {
        const std::string suffix = " " + std::to_string(sender);
        return program.waitFor(
            [&](const std::string& l) {
                return l.rfind(eventLine(type), 0) == 0 && l.size() > suffix.size() &&
                       l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0;
            },
            ms, from);
    }
};

// A viewer joins a session whose presenter has not reached the relay: the waiting lounge
// shows and the control bar is off; the driver asks again by itself, and once the presenter
// is there the join goes through and the lounge goes.
TEST_F(ProgramSessionPathsE2e, TheLoungeWaitsForThePresenterAndGoesWhenTheJoinGoesThrough) {
    // The session is made on the web service; its presenter stays off the relay for now.
    WebClient web(service->webPort());
    XmlNode made = web.request(createRequest(hexName("")), hexName("alice").c_str(), "");
    ASSERT_EQ("-1", std::string(made.child("err_code").text.c_str()));
    const std::string key = made.child("session_key").text.c_str();

    viewerHome = home("viewer", timedJoin(key));
    viewer = scripted(*viewerHome);
    const int reserved = viewer->waitForPrefix(eventLine(22), 30000);
    ASSERT_GE(reserved, 0) << traceOf(*viewer) << viewerHome->stderrText();
    EXPECT_EQ("ui ok wait top/WaitingLoungeClass", step(*viewer, "ui wait top/WaitingLoungeClass visible true"))
        << traceOf(*viewer);
    // It names the session the viewer waits for, as the service's description gives it.
    const std::string dashed = key.substr(0, 3) + "-" + key.substr(3, 3) + "-" + key.substr(6);
    const std::string idLabel = "top/WaitingLoungeClass/m_lblSessionIDVar";
    EXPECT_EQ("ui ok wait " + idLabel, step(*viewer, "ui wait " + idLabel + " text <b>" + dashed + "</b>"))
        << traceOf(*viewer);
    const std::string picture = galleryFolder("e2e") + "/lounge.png";
    EXPECT_EQ(0u, step(*viewer, "ui grab top/WaitingLoungeClass " + picture).rfind("ui ok grab ", 0));
    // Nothing of the session can be opened meanwhile.
    EXPECT_EQ("ui ok wait 3/button", step(*viewer, "ui wait 3/button enabled false"));
    EXPECT_LT(viewer->indexOf(eventLine(19)), 0) << "joined without a presenter";

    // The presenter reaches the relay; the viewer's next question finds the session started.
    RawParticipant alice;
    JoinParams params;
    params.sessionId = parseInt(made.child("session_id").text);
    params.sessionKey = made.child("session_key").text;
    params.passwordHex = hexName("");
    params.nameHex = hexName("Alice");
    ASSERT_TRUE(alice.join(service->relayPort(), params).ok);
    const int joined = viewer->waitForPrefix(eventLine(19), 30000, reserved);
    ASSERT_GE(joined, 0) << traceOf(*viewer);
    EXPECT_EQ("ui ok wait top/WaitingLoungeClass", step(*viewer, "ui wait top/WaitingLoungeClass visible false"))
        << traceOf(*viewer);
    EXPECT_GE(viewer->waitFor([&](const std::string& l) { return l.rfind(eventLine(16), 0) == 0; }, 15000, joined), 0)
        << traceOf(*viewer);
    EXPECT_LT(viewer->indexOf(eventLine(4), reserved), 0) << "the join was left";
    viewer->send("quit");
    EXPECT_EQ(0, viewer->waitExit(10000));
}

// The organizer hands the presenter role to the viewer, then leaves naming it the new
// organizer. The presenter stays presenting (its participant list opened with the role),
// loses its connection and comes back, and brings a later newcomer up to date: as the
// organizer its colour and the session settings, as the presenter its logo and its screen.
TEST_F(ProgramSessionPathsE2e, TheLeavingOrganizerHandsItsRoleToThePresenter) {
    QImage logo(6, 4, QImage::Format_ARGB32);
    logo.fill(qRgb(200, 100, 0));
    presenterHome = home("presenter", timedStart(kSessionKey));
    const std::string logoPath = presenterHome->root() + "/logo.png";
    ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "PNG"));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    viewerHome = home("viewer", timedJoin(kSessionKey, {"PFN_COMPANY_LOGO=" + logoPath}));
    viewer = scripted(*viewerHome);
    ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << viewerHome->stderrText();
    // The viewer's participant list opens with its first screen.
    EXPECT_EQ("ui ok wait 0", step(*viewer, "ui wait 0 open true")) << traceOf(*viewer);
    EXPECT_EQ("ui ok close 0", step(*viewer, "ui close 0"));

    // The switch (the viewer says yes in its question): the new presenter sees the
    // participant list again.
    int from = static_cast<int>(viewer->lines().size());
    presenter->send("switch");
    EXPECT_TRUE(onDialog(*viewer, "BecomePresenterRequestDialog click m_btnYes"));
    ASSERT_GE(viewer->waitForPrefix(eventLine(35), 20000, from), 0) << traceOf(*viewer);
    ASSERT_GE(presenter->waitForPrefix(eventLine(34), 20000), 0) << traceOf(*presenter);
    EXPECT_EQ("ui ok wait 0", step(*viewer, "ui wait 0 open true")) << traceOf(*viewer);
    const PathParticipant newPresenter = presenterOf(*presenter);
    ASSERT_NE(0, newPresenter.id) << traceOf(*presenter);

    // The organizer leaves and names the presenter: handing the role over picks the first of
    // the listed candidates, and the presenter is listed first.
    from = static_cast<int>(viewer->lines().size());
    const int leaving = static_cast<int>(presenter->lines().size());
    presenter->send("leave");
    EXPECT_GE(waitForDialog(*presenter, "OrganizerSwitchRequestDialog", 10000, leaving, "Viewer"), 0)
        << traceOf(*presenter);
    EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_radioButton3"));
    EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog wait m_listParticipants currentRow 0"));
    EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_btnOk"));
    EXPECT_EQ(0, presenter->waitExit(30000)) << traceOf(*presenter);
    presenter.reset();
    ASSERT_GE(viewer->waitForPrefix(eventLine(32), 20000, from), 0) << traceOf(*viewer);
    ASSERT_GE(viewer->waitForPrefix(eventLine(15), 20000, from), 0) << traceOf(*viewer);

    // The new organizer's connection breaks; it comes back presenting and organizing.
    from = static_cast<int>(viewer->lines().size());
    service->expectOk("kill " + std::to_string(newPresenter.id) + " both");
    ASSERT_GE(viewer->waitForPrefix(eventLine(5), 30000, from), 0) << traceOf(*viewer);
    std::vector<PathParticipant> list = listOf(*viewer);
    ASSERT_EQ(1u, list.size()) << traceOf(*viewer);
    EXPECT_TRUE(list[0].presenter && list[0].organizer) << traceOf(*viewer);
    from = static_cast<int>(viewer->lines().size());
    viewer->send("role");
    EXPECT_GE(viewer->waitFor([](const std::string& l) { return l == "role presenter"; }, 10000, from), 0);

    // A newcomer hears from it what an organizer and a presenter tell.
    ClientHome newcomerHome(service->webUrl(), "newcomer", timedJoin(kSessionKey));
    std::unique_ptr<ProgramProcess> newcomer = scripted(newcomerHome);
    ASSERT_GE(newcomer->waitForPrefix(eventLine(28), 30000), 0) << newcomerHome.stderrText();
    struct Expected {
        const char* what;
        int event;
    };
    for (Expected e : {Expected{"'K' its colour", 122}, Expected{"21 the session settings", 145},
                       Expected{"'L' the company logo", 123}}) {
        SCOPED_TRACE(e.what);
        EXPECT_GE(eventFrom(*newcomer, e.event, newPresenter.id, 0), 0) << traceOf(*newcomer);
    }
    newcomer->send("state");
    EXPECT_GE(newcomer->waitForPrefix("state paused 0 logo 6x4", 10000), 0) << traceOf(*newcomer);
    newcomer->send("quit");
    EXPECT_EQ(0, newcomer->waitExit(10000));
    quitBoth();
}

// The presenter disconnects the viewer from its participant list's row menu (and says yes
// in the question): the viewer is told, leaves the session and ends; the presenter's list loses
// it.
TEST_F(ProgramSessionPathsE2e, ThePresenterDisconnectsAViewerFromTheParticipantList) {
    startSession();
    ASSERT_FALSE(HasFatalFailure());
    int viewerId = 0;
    for (const PathParticipant& p : listOf(*presenter))
        if (!p.presenter)
            viewerId = p.id;
    ASSERT_NE(0, viewerId) << traceOf(*presenter);

    const int from = static_cast<int>(presenter->lines().size());
    ASSERT_EQ("ui ok open 0", step(*presenter, "ui open 0"));
    const std::string row = std::to_string(viewerId);
    ASSERT_EQ(0u, step(*presenter, "ui row-menu 0 " + row + " Disconnect").rfind("ui ok row-menu 0", 0))
        << traceOf(*presenter);
    EXPECT_GE(waitForDialog(*presenter, "QMessageBox", 10000, from, "Are you sure you want to disconnect"), 0)
        << traceOf(*presenter);
    EXPECT_TRUE(onDialog(*presenter, "QMessageBox click Yes"));

    ASSERT_GE(viewer->waitForPrefix(eventLine(21), 15000), 0) << traceOf(*viewer);
    EXPECT_GE(viewer->waitForPrefix("notice Session ended.\\nYou have been disconnected by the presenter.", 10000), 0)
        << traceOf(*viewer);
    EXPECT_GE(viewer->waitForPrefix(eventLine(4), 15000), 0) << traceOf(*viewer);
    EXPECT_EQ(0, viewer->waitExit(30000)) << traceOf(*viewer);
    viewer.reset();
    EXPECT_GE(presenter->waitFor(
                  [&](const std::string& l) {
                      return l.rfind(eventLine(15), 0) == 0 && l.find(" " + row + " ") != std::string::npos;
                  },
                  15000, from),
              0)
        << traceOf(*presenter);
    EXPECT_EQ(1u, listOf(*presenter).size());
    quitBoth();
}

} // namespace
} // namespace velmio::test
