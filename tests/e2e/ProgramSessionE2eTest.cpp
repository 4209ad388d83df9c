// The program end to end: velmio-testservice and two velmio-scripted processes (each with
// its own home and a seeded config.ini, on a private Xvfb display): a presenter whose timed
// start creates the session and a viewer whose timed join joins it. The traces of handled
// events show the session from its start to its end, remote control, key combinations,
// the presenter switch and the welcome image the viewer sees first.

#include "ProgramE2eSupport.h"

#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

namespace velmio::test {
namespace {

// "participants 101:name:#rrggbb:po;..." as id -> colour.
std::map<int, std::string> coloursOf(const std::string& line) {
    std::map<int, std::string> colours;
    std::stringstream records(line.substr(line.find(' ') + 1));
    for (std::string record; std::getline(records, record, ';');) {
        std::vector<std::string> fields;
        std::stringstream parts(record);
        for (std::string field; std::getline(parts, field, ':');)
            fields.push_back(field);
        if (fields.size() >= 3)
            colours[std::atoi(fields[0].c_str())] = fields[2];
    }
    return colours;
}

// The mean and the largest difference of the colour channels of two pictures of one size.
bool similar(const QImage& a, const QImage& b, double* mean, int* largest) {
    if (a.size() != b.size() || a.isNull())
        return false;
    int64_t sum = 0;
    *largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y);
            QRgb q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                *largest = std::max(*largest, std::abs(d));
            }
        }
    *mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
    return true;
}

class ProgramSessionE2e : public ProgramE2eTest {};

TEST_F(ProgramSessionE2e, FromTheTimedStartToThePresentersEnd) {
    startSession();

    // The order of the first events on both sides.
    const int created = presenter->indexOf(eventLine(2));
    EXPECT_LT(created, presenter->indexOf(eventLine(14), created));
    const int joined = viewer->indexOf(eventLine(19));
    ASSERT_GE(joined, 0);
    const int presenterInfo = viewer->indexOf(eventLine(16), joined);
    ASSERT_GT(presenterInfo, joined);
    EXPECT_GT(viewer->indexOf(eventLine(28)), presenterInfo);
    EXPECT_GE(viewer->waitForPrefix(eventLine(108), 10000), 0); // 'B' from the join handler

    // The viewer shows what the presenter shares, after the presenter's frame filter.
    const std::string framePath = presenterHome->root() + "/frame.png";
    presenter->send("frame " + framePath);
    ASSERT_GE(presenter->waitForPrefix("frame " + framePath, 10000), 0);
    QImage expected(QString::fromStdString(framePath));
    double mean = 255;
    int largest = 255;
    int attempt = 0;
    pollUntil(
        [&] {
            const std::string snapshot = viewerHome->root() + "/snapshot" + std::to_string(attempt++) + ".png";
            int from = static_cast<int>(viewer->lines().size());
            viewer->send("snapshot " + snapshot);
            if (viewer->waitForPrefix("snapshot " + snapshot, 10000, from) >= 0)
                similar(expected, QImage(QString::fromStdString(snapshot)), &mean, &largest);
            return mean < 2 && largest < 40;
        },
        std::chrono::milliseconds(200));
    EXPECT_LT(mean, 2.0);
    EXPECT_LT(largest, 40);

    // Both lists hold the same two participants with the same colours.
    int from = static_cast<int>(presenter->lines().size());
    presenter->send("participants");
    int presenterList = presenter->waitForPrefix("participants ", 10000, from);
    from = static_cast<int>(viewer->lines().size());
    viewer->send("participants");
    int viewerList = viewer->waitForPrefix("participants ", 10000, from);
    ASSERT_GE(presenterList, 0);
    ASSERT_GE(viewerList, 0);
    std::map<int, std::string> presenterColours = coloursOf(presenter->lines()[presenterList]);
    EXPECT_EQ(2u, presenterColours.size());
    EXPECT_EQ(presenterColours, coloursOf(viewer->lines()[viewerList]));
    int viewerId = 0;
    int presenterId = 0;
    for (const auto& [id, colour] : presenterColours)
        (presenter->lines()[presenterList].find(std::to_string(id) + ":presenter:") != std::string::npos
             ? presenterId
             : viewerId) = id;
    ASSERT_NE(0, viewerId);

    // A chat line arrives.
    presenter->send("chat hello");
    EXPECT_GE(viewer->waitForPrefix(eventLine(110), 10000), 0);

    // A key combination from a viewer without control does nothing; the request is
    // granted: the viewer hears 41, both hear 'D' start; then its keys reach the injector.
    viewer->send("key 4");
    viewer->send("request-control");
    EXPECT_GE(waitForDialog(*presenter, "RemoteControlRequestDialog", 10000, 0, "Viewer"), 0) << traceOf(*presenter);
    EXPECT_TRUE(onDialog(*presenter, "RemoteControlRequestDialog click m_buttonYes"));
    int granted = viewer->waitForPrefix(eventLine(41), 10000);
    ASSERT_GE(granted, 0);
    const std::string started = "control " + std::to_string(viewerId) + " on";
    EXPECT_GE(viewer->waitFor([&](const std::string& l) { return l == started; }, 10000), 0);
    int presenterStarted = presenter->waitFor([&](const std::string& l) { return l == started; }, 10000);
    ASSERT_GE(presenterStarted, 0);
    EXPECT_GE(presenter->waitForPrefix(eventLine(114), 10000), 0);
    EXPECT_GE(viewer->waitForPrefix(eventLine(114), 10000), 0);
    EXPECT_EQ(-1, presenter->indexOf("key "));
    viewer->send("key 4");
    int keys = presenter->waitForPrefix("key ffe9 down", 10000);
    ASSERT_GE(keys, 0);
    ASSERT_GE(presenter->waitForPrefix("key ffe9 up", 10000), 0);
    std::vector<std::string> lines = presenter->lines();
    EXPECT_EQ((std::vector<std::string>{"key ffe9 down", "key ffc1 down", "key ffc1 up", "key ffe9 up"}),
              std::vector<std::string>(lines.begin() + keys, lines.begin() + keys + 4));

    // Once control is taken back, the viewer's keys do nothing again (its chat line, sent
    // after them, shows that they had their chance).
    presenter->send("stop-control");
    ASSERT_GE(viewer->waitForPrefix(eventLine(42), 10000), 0);
    from = static_cast<int>(presenter->lines().size());
    viewer->send("key 1");
    viewer->send("chat after");
    ASSERT_GE(presenter->waitForPrefix(eventLine(110), 10000, from), 0);
    EXPECT_EQ(-1, presenter->indexOf("key ff1b", from));

    // The presenter ends the session: the viewer hears 1, then 4; both end with 0 in 5 s.
    auto ending = std::chrono::steady_clock::now();
    presenter->send("end");
    int ended = viewer->waitForPrefix(eventLine(1), 5000);
    ASSERT_GE(ended, 0);
    EXPECT_GT(viewer->waitForPrefix(eventLine(4), 5000, ended), ended);
    EXPECT_EQ(0, viewer->waitExit(5000));
    EXPECT_EQ(0, presenter->waitExit(5000));
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(10)); // both waits together
}

TEST_F(ProgramSessionE2e, APresenterSwitchSwapsTheRoles) {
    startSession();
    presenter->send("switch");
    EXPECT_TRUE(onDialog(*viewer, "BecomePresenterRequestDialog click m_btnYes"));
    int request = viewer->waitForPrefix(eventLine(55), 10000);
    ASSERT_GE(request, 0);
    EXPECT_GT(viewer->waitForPrefix(eventLine(35), 10000, request), request);
    EXPECT_GT(viewer->waitForPrefix(eventLine(38), 10000, request), request);
    int accepted = presenter->waitForPrefix(eventLine(57), 10000);
    ASSERT_GE(accepted, 0);
    EXPECT_GT(presenter->waitForPrefix(eventLine(34), 10000, accepted), accepted);
    EXPECT_GT(presenter->waitForPrefix(eventLine(38), 10000, accepted), accepted);

    int from = static_cast<int>(presenter->lines().size());
    presenter->send("role");
    EXPECT_GE(presenter->waitFor([](const std::string& l) { return l == "role viewer"; }, 10000, from), 0);
    from = static_cast<int>(viewer->lines().size());
    viewer->send("role");
    EXPECT_GE(viewer->waitFor([](const std::string& l) { return l == "role presenter"; }, 10000, from), 0);
    // The former presenter now sees the new presenter's screen.
    EXPECT_GE(presenter->waitForPrefix(eventLine(28), 20000, accepted), 0);
    quitBoth();
}

// With a welcome image set, the viewer's first pictures are the image centred on white with
// the countdown dots along the top; once its time is up the presenter's screen follows. When
// the viewer leaves, the organizer is alone again and the next viewer sees the image too.
// What the viewer showed is read from its record of every picture it drew, in order.
TEST_F(ProgramSessionE2e, AViewerFirstSeesTheWelcomeImageThenThePresentersScreen) {
    char pattern[] = "/tmp/velmio-welcome-XXXXXX.png";
    int fd = ::mkstemps(pattern, 4);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string picturePath = pattern;
    struct Removal {
        std::string path;
        ~Removal() { ::unlink(path.c_str()); }
    } removal{picturePath};
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(0, 192, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString(picturePath), "PNG"));

    presenterHome = home("presenter", timedStart(kSessionKey, {"WELCOME_SCREEN_IMAGE_FILE=" + picturePath,
                                                               "WELCOME_SCREEN_TIME_TO_SHOW=3"}));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();

    // What each picture shows (the pictures travel with reduced colours: compare loosely).
    enum Shown { Welcome, WelcomeWithDots, Screen };
    auto near = [](QRgb p, int r, int g, int b) {
        return std::abs(qRed(p) - r) < 40 && std::abs(qGreen(p) - g) < 40 && std::abs(qBlue(p) - b) < 40;
    };
    auto shown = [&](const QImage& image) {
        const bool white = near(image.pixel(image.width() - 5, image.height() - 5), 255, 255, 255) &&
                           near(image.pixel(image.width() / 2, 20), 255, 255, 255);
        if (!white || !near(image.pixel(image.width() / 2, image.height() / 2), 0, 192, 0))
            return Screen;
        QRgb dot = image.pixel(5, 5); // the first dot's centre: 0x0168A9
        return qBlue(dot) > qRed(dot) + 80 ? WelcomeWithDots : Welcome;
    };
    // The pictures the viewer has recorded from line `from` on ("picture <file>"), in order,
    // waiting for each until one shows the presenter's screen when untilScreen is set.
    auto pictures = [&](int from, bool untilScreen) {
        std::vector<Shown> seen;
        for (;;) {
            const int at = viewer->waitForPrefix("picture ", untilScreen ? 30000 : 0, from);
            if (at < 0) {
                if (untilScreen)
                    ADD_FAILURE() << "the presenter's screen never followed\n" << traceOf(*viewer);
                return seen;
            }
            const std::string line = viewer->lines()[static_cast<size_t>(at)];
            const QImage image(QString::fromStdString(line.substr(8)));
            if (image.isNull()) {
                ADD_FAILURE() << line;
                return seen;
            }
            seen.push_back(shown(image));
            from = at + 1;
            if (untilScreen && seen.back() == Screen)
                return seen;
        }
    };
    // A viewer joins with its pictures recorded; it has shown the presenter's screen when
    // this returns.
    auto joinViewer = [&](const std::string& account) {
        viewerHome = home(account, timedJoin(kSessionKey));
        viewer = run(VELMIO_SCRIPTED, *viewerHome, {"VELMIO_SCRIPTED_PICTURES=" + viewerHome->root() + "/pictures"});
        pictures(0, true);
    };
    auto check = [](const std::vector<Shown>& seen) {
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(seen.front(), Screen) << "the first picture is not the welcome image";
        EXPECT_NE(std::find(seen.begin(), seen.end(), WelcomeWithDots), seen.end()) << "no countdown was seen";
        auto firstScreen = std::find(seen.begin(), seen.end(), Screen);
        ASSERT_NE(firstScreen, seen.end()) << "the presenter's screen never followed";
        EXPECT_EQ(std::find_if(firstScreen, seen.end(), [](Shown s) { return s != Screen; }), seen.end())
            << "the welcome image came back";
    };

    joinViewer("viewer");
    ASSERT_FALSE(HasFatalFailure());
    // The last picture is the presenter's screen through its frame filter.
    const std::string framePath = presenterHome->root() + "/frame.png";
    presenter->send("frame " + framePath);
    ASSERT_GE(presenter->waitForPrefix("frame " + framePath, 10000), 0);
    const std::string lastPath = viewerHome->root() + "/last.png";
    viewer->send("snapshot " + lastPath);
    ASSERT_GE(viewer->waitForPrefix("snapshot " + lastPath, 10000), 0);
    double mean = 255;
    int largest = 255;
    ASSERT_TRUE(
        similar(QImage(QString::fromStdString(framePath)), QImage(QString::fromStdString(lastPath)), &mean, &largest));
    EXPECT_LT(mean, 2.0);
    EXPECT_LT(largest, 40);

    // The viewer leaves; the organizer, alone, shows the image to the next one.
    int from = static_cast<int>(presenter->lines().size());
    viewer->send("leave");
    ASSERT_GE(presenter->waitForPrefix(eventLine(15), 10000, from), 0) << traceOf(*presenter);
    {
        SCOPED_TRACE("the first viewer, all it showed");
        check(pictures(0, false));
    }
    joinViewer("viewer2");
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("the next viewer");
        check(pictures(0, false));
    }
    quitBoth();
}

TEST_F(ProgramSessionE2e, APresentingOrganizerWhoLeavesIsNotOfferedAHandOver) {
    startSession();
    int from = static_cast<int>(presenter->lines().size());
    presenter->send("leave");
    // The organizer presents: the session ends with its presenter, so the question offers no
    // hand-over of the organizer role; the organizer ends the session for all and leaves.
    const int shown = waitForDialog(*presenter, "OrganizerSwitchRequestDialog", 10000, from);
    ASSERT_GE(shown, 0) << traceOf(*presenter);
    EXPECT_EQ(presenter->lines()[static_cast<size_t>(shown)].find("Switch organizer role to"), std::string::npos)
        << traceOf(*presenter);
    EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_radioButton2"));
    EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_btnOk"));
    EXPECT_GE(viewer->waitForPrefix(eventLine(1), 10000), 0) << "the session did not end\n" << traceOf(*presenter);
    quitBoth();
}

// The viewer leaves just as the presenter ends the session or leaves it (the relay ends it
// then): whichever end the viewer sees first, it leaves, and the program ends with 0.
class ProgramLeaveE2e : public ProgramE2eTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgramLeaveE2e, AViewerLeavingAsThePresenterGoesEnds) {
    startSession();
    presenter->send(GetParam());
    viewer->send("leave");
    if (std::string(GetParam()) == "leave") {
        // The presenting organizer's leaving ends the session for all (no hand-over offered).
        EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_radioButton2"));
        EXPECT_TRUE(onDialog(*presenter, "OrganizerSwitchRequestDialog click m_btnOk"));
    }
    EXPECT_EQ(0, viewer->waitExit(30000)) << traceOf(*viewer) << viewerHome->stderrText();
    presenter->send("quit");
    EXPECT_EQ(0, presenter->waitExit(30000)) << traceOf(*presenter);
}

INSTANTIATE_TEST_SUITE_P(PresenterStep, ProgramLeaveE2e, ::testing::Values("end", "leave"));

} // namespace
} // namespace velmio::test
