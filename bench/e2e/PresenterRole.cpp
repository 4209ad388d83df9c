#include "Percentile.h"
#include "Roles.h"
#include "StampMarker.h"
#include "StdinCommands.h"

#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "platform/IScreenGrabber.h"
#include "platform/x11/X11DesktopPlatform.h"
#include "session/driver/SessionCommunicator.h"
#include "session/wire/SessionCodes.h"

#include <QApplication>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::bench {

namespace {

// Where one viewer's chain spends its time on the presenter's side, frame by frame: from
// the update request to the capture (pacing), the capture itself, how old the captured
// picture was (its stamp), and from the capture to the frame handed to the session driver
// (encoding and compression). Any thread; under the lock.
class ChainClock {
public:
    void requested() {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_request == 0)
            m_request = StampMarker::nowMicros() | 1u;
    }
    void grabbed(uint32_t start, uint32_t end, uint32_t stamp) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_grabStart = start;
        m_grabEnd = end;
        m_stamp = stamp;
    }
    void sent(int bytes, int compressed) {
        std::lock_guard<std::mutex> guard(m_lock);
        const uint32_t now = StampMarker::nowMicros();
        if (m_request != 0 && m_grabEnd != 0) {
            m_wait.push_back(static_cast<int32_t>(m_grabStart - m_request));
            m_grab.push_back(m_grabEnd - m_grabStart);
            m_age.push_back(m_grabEnd - m_stamp);
            m_encode.push_back(now - m_grabEnd);
            m_bytes += bytes;
            m_compressed += compressed > 0 ? compressed : bytes;
        }
        m_request = 0;
        m_grabEnd = 0;
    }
    // "key=value" medians (ms) and the 95th percentile of encoding since the last call.
    std::string takeFigures() {
        std::lock_guard<std::mutex> guard(m_lock);
        auto ms = [](const std::vector<int64_t>& v, double p) { return percentile(v, p) / 1000.0; };
        const size_t frames = m_encode.size();
        char line[400];
        std::snprintf(line, sizeof line,
                      "chain_frames=%zu wait_ms=%.1f capture_ms=%.1f age_ms=%.1f encode_ms=%.1f encode_p95_ms=%.1f "
                      "frame_kb=%.0f zlib_kb=%.0f",
                      frames, ms(m_wait, 0.5), ms(m_grab, 0.5), ms(m_age, 0.5), ms(m_encode, 0.5), ms(m_encode, 0.95),
                      frames ? m_bytes / 1000.0 / static_cast<double>(frames) : 0.0,
                      frames ? m_compressed / 1000.0 / static_cast<double>(frames) : 0.0);
        m_wait.clear();
        m_grab.clear();
        m_age.clear();
        m_encode.clear();
        m_bytes = m_compressed = 0;
        return line;
    }

private:
    std::mutex m_lock;
    uint32_t m_request = 0, m_grabStart = 0, m_grabEnd = 0, m_stamp = 0;
    std::vector<int64_t> m_wait, m_grab, m_age, m_encode;
    double m_bytes = 0, m_compressed = 0;
};

// Counts the grabs of the X11 grabber (the presenter's captures) and times them.
class CountingGrabber : public IScreenGrabber {
public:
    CountingGrabber(IScreenGrabber& inner, ChainClock& clock) : m_inner(inner), m_clock(clock) {}
    bool grab(const Rect& area, VideoFrame& frame) override {
        ++m_count;
        return m_inner.grab(area, frame);
    }
    bool grabChanges(const Rect& area, VideoFrame& frame, Array<Rect>& changed) override {
        ++m_count;
        const uint32_t start = StampMarker::nowMicros();
        bool ok = m_inner.grabChanges(area, frame, changed);
        const uint32_t end = StampMarker::nowMicros();
        StampReader stamp;
        if (frame.width >= StampMarker::Width && frame.height >= StampMarker::Box)
            for (int i = 0; i < StampMarker::Bits; ++i)
                stamp.onBox(i, frame.pixels.data[8 * frame.width + i * StampMarker::Box + 8]);
        m_clock.grabbed(start, end, stamp.value());
        return ok;
    }
    void release() override { m_inner.release(); }
    int count() const { return m_count.load(); }

private:
    IScreenGrabber& m_inner;
    ChainClock& m_clock;
    std::atomic<int> m_count{0};
};

// The driver as the engine sees it, telling the clock when requests arrive and frames leave.
class TimedSession : public IPresenterSession {
public:
    TimedSession(IPresenterSession& inner, ChainClock& clock) : m_inner(inner), m_clock(clock) {}
    void setCallbackListener(SessionCommunicator::CallbackListener* listener) override {
        m_inner.setCallbackListener(listener);
    }
    int receiveControlMessage(Array<char>* out) override { return m_inner.receiveControlMessage(out); }
    int receiveScreenMessage(Array<char>* out) override { return noted(m_inner.receiveScreenMessage(out)); }
    int takeScreenMessage(Array<char>* out) override { return noted(m_inner.takeScreenMessage(out)); }
    void sendControlMessage(std::unique_ptr<SessionMessage> message) override {
        m_inner.sendControlMessage(std::move(message));
    }
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override {
        // A whole frame or a frame's last part, beyond the empty frame.
        const int code = message && message->data.count > 0 ? static_cast<uint8_t>(message->data[0]) : 0;
        if ((code == ScreenCode::FRAME_WHOLE || code == ScreenCode::FRAME_LAST_PART) && message->data.count > 16)
            m_clock.sent(message->data.count, message->compressed.count);
        m_inner.sendScreenMessage(std::move(message));
    }
    void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) override {
        m_inner.sendRoutedMessage(subtype, targetIds, payload, length);
    }
    void sendBecomePresenterDenied(int code, const char* description) override {
        m_inner.sendBecomePresenterDenied(code, description);
    }

private:
    int noted(int length) {
        if (length > 0)
            m_clock.requested();
        return length;
    }
    IPresenterSession& m_inner;
    ChainClock& m_clock;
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

    std::unique_ptr<DesktopPlatform> x11 = makeX11DesktopPlatform(nullptr);
    ChainClock chain;
    CountingGrabber grabber(x11->grabber(), chain);
    DesktopMonitor desktop(grabber, x11->monitors(), nullptr);
    desktop.startCaptureTimer();

    SessionCommunicator driver;
    CreateListener creation;
    ProviderCommunicatorNullEventListener presenting;
    ProviderCommunicator engine(x11->injector(), x11->cursors(), x11->hotkeys(), nullptr);
    DriverPresenterSession driverLink(driver);
    TimedSession link(driverLink, chain);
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
            std::printf("captures=%d %s\n", grabber.count(), chain.takeFigures().c_str());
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
