#include "Percentile.h"
#include "Roles.h"
#include "StampMarker.h"
#include "StdinCommands.h"

#include "app/core/listeners/PresenterFrameFilter.h"
#include "app/messages/SettingsXml.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "platform/IScreenGrabber.h"
#include "platform/x11/X11DesktopPlatform.h"
#include "session/driver/SessionCommunicator.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/SessionCodes.h"

#include <QApplication>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmio::bench {

namespace {

// What one zlib pass at the channels' level makes of each frame the presenter sends, next
// to what went on the wire, measured on a thread of its own at the lowest priority so that
// the chain does not wait for it; its processor time is reported so that the orchestrator
// can leave it out of the presenter's. Frames of at least FullBytes (a workspace switch of
// the desktop scene: every box changed) are also counted on their own.
class OnePassMeter {
public:
    static constexpr int FullBytes = 150 * 1000;

    OnePassMeter() : m_thread([this] { run(); }) {}
    ~OnePassMeter() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // A frame of data that went out as wire bytes (its zlib stream, or the frame itself
    // when the driver compresses it: then one pass is what goes).
    void add(const Array<char>& data, int wire) {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_queue.size() > 64)
            return; // the meter falls behind: the frame is not counted
        m_queue.push_back({std::vector<char>(data.data, data.data + data.count), wire});
        m_wake.notify_one();
    }
    std::string takeFigures() {
        std::unique_lock<std::mutex> guard(m_lock);
        m_idle.wait_for(guard, std::chrono::seconds(5), [this] { return m_queue.empty() && !m_busy; });
        char line[300];
        auto kb = [](double bytes, int n) { return n ? bytes / 1000.0 / n : 0.0; };
        std::snprintf(line, sizeof line,
                      "metered_frames=%d frame_kb_all=%.1f wire_kb_all=%.1f one_pass_kb_all=%.1f full_frames=%d "
                      "full_kb=%.1f full_wire_kb=%.1f full_one_pass_kb=%.1f meter_cpu_s=%.3f",
                      m_all.frames, kb(m_all.bytes, m_all.frames), kb(m_all.wire, m_all.frames),
                      kb(m_all.onePass, m_all.frames), m_full.frames, kb(m_full.bytes, m_full.frames),
                      kb(m_full.wire, m_full.frames), kb(m_full.onePass, m_full.frames), m_cpuSeconds);
        m_all = m_full = Sums();
        return line;
    }

private:
    struct Frame {
        std::vector<char> bytes;
        int wire;
    };
    struct Sums {
        int frames = 0;
        double bytes = 0, wire = 0, onePass = 0;
    };
    void run() {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
        Array<char> out;
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            m_wake.wait(guard, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            Frame frame = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            guard.unlock();
            timespec t0{}, t1{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
            zlibCompressBuffer(frame.bytes.data(), static_cast<int>(frame.bytes.size()), &out, kZlibDefaultLevel);
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
            guard.lock();
            m_busy = false;
            m_cpuSeconds += static_cast<double>(t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9;
            const double onePass = out.count > 0 && out.count < static_cast<int>(frame.bytes.size())
                                       ? out.count
                                       : static_cast<double>(frame.bytes.size());
            const double wire = frame.wire > 0 ? frame.wire : onePass;
            for (Sums* sums : {&m_all, static_cast<int>(frame.bytes.size()) >= FullBytes ? &m_full : nullptr}) {
                if (!sums)
                    continue;
                ++sums->frames;
                sums->bytes += static_cast<double>(frame.bytes.size());
                sums->wire += wire;
                sums->onePass += onePass;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake, m_idle;
    std::deque<Frame> m_queue;
    bool m_stop = false;
    bool m_busy = false;
    Sums m_all, m_full;
    double m_cpuSeconds = 0;
    std::thread m_thread; // last: started once the rest exists
};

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
    // The frame filter ran from start to end (microseconds) on the frame captured last.
    void filtered(uint32_t start, uint32_t end) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_filterStart = start;
        m_filterEnd = end;
    }
    void sent(int bytes, int compressed) {
        std::lock_guard<std::mutex> guard(m_lock);
        const uint32_t now = StampMarker::nowMicros();
        if (m_request != 0 && m_grabEnd != 0) {
            m_wait.push_back(static_cast<int32_t>(m_grabStart - m_request));
            m_grab.push_back(m_grabEnd - m_grabStart);
            m_age.push_back(m_grabEnd - m_stamp);
            m_encode.push_back(now - m_grabEnd);
            if (m_filterEnd != 0) {
                m_handBack.push_back(static_cast<int32_t>(m_filterStart - m_grabEnd));
                m_filter.push_back(m_filterEnd - m_filterStart);
                m_afterFilter.push_back(now - m_filterEnd);
            }
            m_bytes += bytes;
            m_compressed += compressed > 0 ? compressed : bytes;
        }
        m_request = 0;
        m_grabEnd = 0;
        m_filterEnd = 0;
    }
    // "key=value" medians (ms) and the 95th percentile of encoding since the last call.
    std::string takeFigures() {
        std::lock_guard<std::mutex> guard(m_lock);
        auto ms = [](const std::vector<int64_t>& v, double p) { return percentile(v, p) / 1000.0; };
        const size_t frames = m_encode.size();
        char line[400];
        std::snprintf(line, sizeof line,
                      "chain_frames=%zu wait_ms=%.1f capture_ms=%.1f age_ms=%.1f encode_ms=%.1f encode_p95_ms=%.1f "
                      "handback_ms=%.1f filter_ms=%.1f after_filter_ms=%.1f frame_kb=%.0f zlib_kb=%.0f",
                      frames, ms(m_wait, 0.5), ms(m_grab, 0.5), ms(m_age, 0.5), ms(m_encode, 0.5), ms(m_encode, 0.95),
                      ms(m_handBack, 0.5), ms(m_filter, 0.5), ms(m_afterFilter, 0.5),
                      frames ? m_bytes / 1000.0 / static_cast<double>(frames) : 0.0,
                      frames ? m_compressed / 1000.0 / static_cast<double>(frames) : 0.0);
        m_wait.clear();
        m_grab.clear();
        m_age.clear();
        m_encode.clear();
        m_handBack.clear();
        m_filter.clear();
        m_afterFilter.clear();
        m_bytes = m_compressed = 0;
        return line;
    }

private:
    std::mutex m_lock;
    uint32_t m_request = 0, m_grabStart = 0, m_grabEnd = 0, m_stamp = 0, m_filterStart = 0, m_filterEnd = 0;
    std::vector<int64_t> m_wait, m_grab, m_age, m_encode, m_handBack, m_filter, m_afterFilter;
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
    TimedSession(IPresenterSession& inner, ChainClock& clock, OnePassMeter* meter)
        : m_inner(inner), m_clock(clock), m_meter(meter) {}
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
        if ((code == ScreenCode::FRAME_WHOLE || code == ScreenCode::FRAME_LAST_PART) && message->data.count > 16) {
            m_clock.sent(message->data.count, message->compressed.count);
            if (m_meter && code == ScreenCode::FRAME_WHOLE)
                m_meter->add(message->data, message->compressed.count);
        }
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
    OnePassMeter* m_meter;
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

// The program's frame filter as a session runs it on a plain screen (no curtain, no
// whiteboard, no welcome image): the colour reduction of the picture quality on every
// frame, the whole frame sent again when the quality changes. quality -1: no filter (the
// engine then encodes the captured frame itself).
class FilteringListener : public ProviderCommunicatorNullEventListener {
public:
    FilteringListener(int quality, ChainClock& clock) : m_quality(quality), m_clock(clock) {}
    bool filtersScreen() override { return m_quality >= 0; }
    void onFilterScreen(VideoFrame* frame, Array<Rect>* rectangles) override {
        if (!frame || !rectangles)
            return;
        const uint32_t start = StampMarker::nowMicros();
        rectangles->setCount(0);
        PresenterFrameFilter::reduceColours(*frame, m_quality);
        if (m_quality != m_lastQuality) {
            rectangles->add(PresenterFrameFilter::fullFrame(*frame));
            m_lastQuality = m_quality;
        }
        m_clock.filtered(start, StampMarker::nowMicros());
    }

private:
    const int m_quality;
    ChainClock& m_clock;
    int m_lastQuality = -1;
};

} // namespace

int runPresenter(int argc, char** argv, const QStringList& args) {
    // --cpus 0-3 or 0,1: the presenter held to those processors, as taskset names them
    // (every thread it starts inherits it).
    if (int at = args.indexOf("--cpus"); at >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        bool named = true;
        for (const QString& item : args.value(at + 1).split(',')) {
            const QStringList ends = item.split('-');
            bool firstOk = false, lastOk = false;
            const int first = ends.value(0).toInt(&firstOk);
            const int last = ends.size() == 2 ? ends.value(1).toInt(&lastOk) : first;
            if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2 || first < 0 || last < first ||
                last >= CPU_SETSIZE) {
                named = false;
                break;
            }
            for (int cpu = first; cpu <= last; ++cpu)
                CPU_SET(cpu, &set);
        }
        if (!named || ::sched_setaffinity(0, sizeof set, &set) != 0)
            std::fprintf(stderr, "e2e_bench presenter: cannot hold to processors %s\n", qPrintable(args.value(at + 1)));
    }
    QApplication app(argc, argv);
    QString web = args.value(args.indexOf("--web") + 1);
    std::unique_ptr<OnePassMeter> meter;
    if (args.contains("--one-pass"))
        meter = std::make_unique<OnePassMeter>();

    std::unique_ptr<DesktopPlatform> x11 = makeX11DesktopPlatform(nullptr);
    ChainClock chain;
    CountingGrabber grabber(x11->grabber(), chain);
    DesktopMonitor desktop(grabber, x11->monitors(), nullptr);
    desktop.startCaptureTimer();

    SessionCommunicator driver;
    CreateListener creation;
    // --quality N: the picture quality the frame filter applies; -1 none.
    int quality = DefaultPictureQuality;
    if (int at = args.indexOf("--quality"); at >= 0)
        quality = args.value(at + 1).toInt();
    FilteringListener presenting(quality, chain);
    ProviderCommunicator engine(x11->injector(), x11->cursors(), x11->hotkeys(), nullptr);
    DriverPresenterSession driverLink(driver);
    TimedSession link(driverLink, chain, meter.get());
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
            std::printf("captures=%d %s %s\n", grabber.count(), chain.takeFigures().c_str(),
                        meter ? meter->takeFigures().c_str() : "");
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
