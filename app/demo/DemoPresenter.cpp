// velmio-demo-presenter: creates a session through the session web service and shares the X
// display it runs on. Prints "session=KEY" on stdout once the session exists; runs until
// SIGINT or SIGTERM.
//
//   velmio-demo-presenter --web URL [--account NAME:PASSWORDHASH] [--name NAME]
//                         [--pattern] [--grant] [--verbose]
//
// --pattern shows a full-screen moving test pattern first (for a display with nothing else
// on it); --grant gives remote control to every viewer that asks.

#include "DemoSignals.h"
#include "StderrLog.h"
#include "TestPatternWindow.h"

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
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <memory>

using namespace velmio;

namespace {

// Until the engine attaches: the creation and its failures.
class CreateListener : public SessionCommunicator::NullCallbackListener {
public:
    std::function<void(const QString&)> created;
    void onSessionCreated(const QString& key, int, int) override {
        QMetaObject::invokeMethod(qApp, [this, key] { created(key); }, Qt::QueuedConnection);
    }
    void onCannotConnect() override { fail("cannot connect to the session service"); }
    void onServerError(int code) override { fail(QStringLiteral("the session service answered error %1").arg(code)); }
    void onSessionLeft() override { fail("the session was left"); }

private:
    void fail(const QString& why) {
        std::fprintf(stderr, "velmio-demo-presenter: %s\n", qPrintable(why));
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
};

// While presenting: viewers and their requests.
class PresenterListener : public ProviderCommunicatorNullEventListener {
public:
    ProviderCommunicator* engine = nullptr;
    bool grant = false;
    void onViewerJoined(const QString& name, int id, bool, const char*) override {
        std::fprintf(stderr, "velmio-demo-presenter: viewer %d (%s) joined\n", id, qPrintable(name));
    }
    void onViewerLeft(const QString& name, int id, bool) override {
        std::fprintf(stderr, "velmio-demo-presenter: viewer %d (%s) left\n", id, qPrintable(name));
    }
    void onRemoteControlRequested(int viewerId) override {
        if (grant)
            engine->grantRemoteControl(viewerId);
        else
            engine->denyRemoteControl(viewerId);
    }
    void onSessionEnded() override {
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"web", "Address of the session web service.", "url"});
    options.addOption({"account", "Account as NAME:PASSWORDHASH (the local test service takes any).", "account", "demo:"});
    options.addOption({"name", "Screen name.", "name", "Presenter"});
    options.addOption({"pattern", "Show a moving test pattern full screen."});
    options.addOption({"grant", "Give remote control to viewers that ask."});
    options.addOption({"verbose", "Log to standard error."});
    options.process(app);
    if (!options.isSet("web")) {
        std::fprintf(stderr, "velmio-demo-presenter: --web is required\n");
        return 2;
    }
    QString account = options.value("account");
    QString user = account.section(':', 0, 0);
    QString hash = account.section(':', 1);

    StderrLog log;
    Log* logger = options.isSet("verbose") ? &log : nullptr;
    DemoSignals::install(&app);

    std::unique_ptr<TestPatternWindow> pattern;
    if (options.isSet("pattern")) {
        pattern = std::make_unique<TestPatternWindow>();
        pattern->showFullScreen();
        pattern->setGeometry(pattern->screen()->geometry()); // no window manager may be there
    }

    X11ScreenGrabber grabber(logger);
    X11MonitorSource monitors(logger);
    X11InputInjector injector(logger);
    X11CursorSource cursors(logger);
    X11HotkeySource hotkeys(logger);
    DesktopMonitor desktop(grabber, monitors, logger);
    desktop.startCaptureTimer();

    SessionCommunicator driver;
    CreateListener creation;
    PresenterListener presenting;
    ProviderCommunicator engine(injector, cursors, hotkeys, logger);
    DriverPresenterSession link(driver);
    presenting.engine = &engine;
    presenting.grant = options.isSet("grant");
    engine.setListener(&presenting);
    engine.setScreenProducer(&desktop);
    engine.startThreads();

    creation.created = [&](const QString& key) {
        std::printf("session=%s\n", qPrintable(key));
        std::fflush(stdout);
        if (!engine.attachSession(&link))
            std::fprintf(stderr, "velmio-demo-presenter: the engine did not start\n");
    };
    driver.setLog(logger);
    driver.setCallbackListener(&creation);
    driver.setApplicationId("Velmio");
    driver.addServerUrl(options.value("web").toUtf8().constData());
    driver.setScreenName(options.value("name"));
    driver.start();
    driver.createSession(user, hash, QString(), QString(), false);

    int code = app.exec();

    engine.detachSession();
    driver.setCallbackListener(nullptr);
    driver.leaveSession();
    engine.stopThreads();
    desktop.stopCaptureTimer();
    driver.stop(true);
    return code;
}
