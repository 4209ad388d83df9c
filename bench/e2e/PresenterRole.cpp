#include "Roles.h"
#include "StdinCommands.h"

#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "platform/x11/X11CursorSource.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11InputInjector.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "session/driver/SessionCommunicator.h"

#include <QApplication>

#include <atomic>
#include <cstdio>

namespace velmio::bench {

namespace {

// Counts the grabs of the X11 grabber (the presenter's captures).
class CountingGrabber : public IScreenGrabber {
public:
    explicit CountingGrabber(IScreenGrabber& inner) : m_inner(inner) {}
    bool grab(const Rect& area, VideoFrame& frame) override {
        ++m_count;
        return m_inner.grab(area, frame);
    }
    bool grabChanges(const Rect& area, VideoFrame& frame, Array<Rect>& changed) override {
        ++m_count;
        return m_inner.grabChanges(area, frame, changed);
    }
    void release() override { m_inner.release(); }
    int count() const { return m_count.load(); }

private:
    IScreenGrabber& m_inner;
    std::atomic<int> m_count{0};
};

class CreateListener : public SessionCommunicator::NullCallbackListener {
public:
    std::function<void(const QString&)> created;
    void onSessionCreated(const QString& key, int, int) override {
        QMetaObject::invokeMethod(
            qApp, [this, key] { created(key); }, Qt::QueuedConnection);
    }
    void onCannotConnect() override { fail(); }
    void onServerError(int) override { fail(); }

private:
    static void fail() {
        std::fprintf(stderr, "e2e_bench presenter: no session\n");
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
};

} // namespace

int runPresenter(int argc, char** argv, const QStringList& args) {
    QApplication app(argc, argv);
    QString web = args.value(args.indexOf("--web") + 1);

    X11ScreenGrabber x11(nullptr);
    CountingGrabber grabber(x11);
    X11MonitorSource monitors(nullptr);
    X11InputInjector injector(nullptr);
    X11CursorSource cursors(nullptr);
    X11HotkeySource hotkeys(nullptr);
    DesktopMonitor desktop(grabber, monitors, nullptr);
    desktop.startCaptureTimer();

    SessionCommunicator driver;
    CreateListener creation;
    ProviderCommunicatorNullEventListener presenting;
    ProviderCommunicator engine(injector, cursors, hotkeys, nullptr);
    DriverPresenterSession link(driver);
    engine.setListener(&presenting);
    engine.setScreenProducer(&desktop);
    engine.setInstantScreen(args.contains("--instant"));
    engine.startThreads();
    creation.created = [&](const QString& key) {
        if (!engine.attachSession(&link)) {
            std::fprintf(stderr, "e2e_bench presenter: the engine did not start\n");
            QCoreApplication::exit(1);
            return;
        }
        std::printf("session=%s\n", qPrintable(key));
        std::fflush(stdout);
    };
    driver.setCallbackListener(&creation);
    driver.setApplicationId("Velmio");
    driver.addServerUrl(web.toUtf8().constData());
    driver.setScreenName(QStringLiteral("Presenter"));
    driver.start();
    driver.createSession(QStringLiteral("bench"), QString(), QString(), QString(), false);

    StdinCommands commands([&](const std::string& line) {
        if (line == "stats") {
            std::printf("captures=%d\n", grabber.count());
            std::fflush(stdout);
        }
    });
    int code = app.exec();

    engine.detachSession();
    driver.setCallbackListener(nullptr);
    driver.leaveSession();
    engine.stopThreads();
    desktop.stopCaptureTimer();
    driver.stop(true);
    return code;
}

} // namespace velmio::bench
