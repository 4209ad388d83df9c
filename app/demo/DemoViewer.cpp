// velmio-demo-viewer: joins a session through the session web service and shows the
// presenter's screen in the viewer window.
//
//   velmio-demo-viewer --web URL --key SESSIONKEY [--name NAME] [--verbose]
//                      [--screenshot FILE [--seconds N] [--timeout N]]
//
// With --screenshot it waits for the picture (at most --timeout seconds, default 30), lets
// it run for --seconds more (default 3), writes a PNG of the window to FILE, prints FILE as
// its last line and exits 0; without a picture it exits 1. Otherwise it runs until the
// window is closed, the session ends or SIGINT / SIGTERM.

#include "DemoSignals.h"
#include "StderrLog.h"

#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/base/Clock.h"
#include "session/driver/SessionCommunicator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>

#include <atomic>
#include <cstdio>

using namespace velmio;

namespace {

void quit(int code) {
    QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

// Until the engine attaches: the join and its failures.
class JoinListener : public SessionCommunicator::NullCallbackListener {
public:
    std::function<void()> joined;
    void onSessionJoined() override { QMetaObject::invokeMethod(qApp, [this] { joined(); }, Qt::QueuedConnection); }
    void onJoinFailed(int code, const char* reason) override {
        fail(QStringLiteral("join refused (%1: %2)").arg(code).arg(QString::fromUtf8(reason)));
    }
    void onCannotJoin() override { fail("cannot join the session"); }
    void onPasswordRequired() override { fail("the session wants a password"); }
    void onServerError(int code) override { fail(QStringLiteral("the session service answered error %1").arg(code)); }

private:
    static void fail(const QString& why) {
        std::fprintf(stderr, "velmio-demo-viewer: %s\n", qPrintable(why));
        quit(1);
    }
};

// While viewing.
class ViewerListener : public ViewerCommunicator::NullEventListener {
public:
    std::atomic<int> frames{0};
    void onScreenReceived(bool) override { ++frames; }
    void onViewerWindowClose() override { quit(0); }
    void onSessionEnded() override {
        std::fprintf(stderr, "velmio-demo-viewer: the session has ended\n");
        quit(0);
    }
    void onSessionLeft() override { quit(0); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"web", "Address of the session web service.", "url"});
    options.addOption({"key", "The session's key.", "key"});
    options.addOption({"name", "Screen name.", "name", "Viewer"});
    options.addOption({"screenshot", "Write a PNG of the window to this file and leave.", "file"});
    options.addOption({"seconds", "Seconds to show the picture before the screenshot.", "n", "3"});
    options.addOption({"timeout", "Seconds to wait for the picture.", "n", "30"});
    options.addOption({"verbose", "Log to standard error."});
    options.process(app);
    if (!options.isSet("web") || !options.isSet("key")) {
        std::fprintf(stderr, "velmio-demo-viewer: --web and --key are required\n");
        return 2;
    }

    StderrLog log;
    Log* logger = options.isSet("verbose") ? &log : nullptr;
    DemoSignals::install(&app);

    SessionCommunicator driver;
    JoinListener joining;
    ViewerListener viewing;
    ViewerDlg window;
    window.setTitle(QStringLiteral("Velmio viewer"));
    window.setHeaderText(QStringLiteral("Velmio viewer"));
    window.resize(640, 480);
    ViewerCommunicator engine;
    DriverViewerSession link(driver);
    engine.setLog(logger);
    engine.setView(&window);
    engine.setEventListener(&viewing);
    engine.startThreads();

    joining.joined = [&] {
        window.show();
        engine.attachSession(&link);
    };
    driver.setLog(logger);
    driver.setCallbackListener(&joining);
    driver.setApplicationId("Velmio");
    driver.addServerUrl(options.value("web").toUtf8().constData());
    driver.start();
    driver.joinSession(options.value("key"), QString(), options.value("name"));

    // The screenshot: once a picture has been shown for the seconds asked.
    QString shot = options.value("screenshot");
    const int64_t started = currentTimeMillis();
    const int64_t timeoutMs = options.value("timeout").toLongLong() * 1000;
    const int64_t showMs = options.value("seconds").toLongLong() * 1000;
    int64_t pictureSince = 0;
    QTimer watch;
    if (!shot.isEmpty()) {
        QObject::connect(&watch, &QTimer::timeout, &app, [&] {
            int64_t now = currentTimeMillis();
            bool picture = viewing.frames.load() > 0 && !window.pictureSize().isEmpty();
            if (picture && pictureSince == 0)
                pictureSince = now;
            if (pictureSince != 0 && now - pictureSince >= showMs) {
                watch.stop();
                if (!window.grab().toImage().save(shot, "PNG")) {
                    std::fprintf(stderr, "velmio-demo-viewer: cannot write %s\n", qPrintable(shot));
                    QCoreApplication::exit(1);
                    return;
                }
                std::fprintf(stderr, "velmio-demo-viewer: %d frames of %d x %d\n", viewing.frames.load(),
                             window.pictureSize().width(), window.pictureSize().height());
                std::printf("%s\n", qPrintable(shot));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            } else if (pictureSince == 0 && now - started > timeoutMs) {
                watch.stop();
                std::fprintf(stderr, "velmio-demo-viewer: no picture within %lld s\n",
                             static_cast<long long>(timeoutMs / 1000));
                QCoreApplication::exit(1);
            }
        });
        watch.start(100);
    }

    int code = app.exec();

    engine.detachSession();
    driver.setCallbackListener(nullptr);
    driver.leaveSession();
    engine.stopThreads(true);
    driver.stop(true);
    return code;
}
