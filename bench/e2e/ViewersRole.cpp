#include "MeasuringView.h"
#include "Percentile.h"
#include "ProtocolViewer.h"
#include "Roles.h"
#include "StdinCommands.h"

#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/base/Clock.h"
#include "session/driver/SessionCommunicator.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace velmio::bench {

namespace {

class JoinListener : public SessionCommunicator::NullCallbackListener {
public:
    std::function<void()> joined;
    void onSessionJoined() override {
        QMetaObject::invokeMethod(
            qApp, [this] { joined(); }, Qt::QueuedConnection);
    }
    void onJoinFailed(int, const char*) override { fail(); }
    void onCannotJoin() override { fail(); }
    void onServerError(int) override { fail(); }

private:
    static void fail() {
        std::fprintf(stderr, "e2e_bench viewers: the decoding viewer could not join\n");
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
};

} // namespace

int runViewers(int argc, char** argv, const QStringList& args) {
    QApplication app(argc, argv);
    auto value = [&](const char* name, const QString& fallback) {
        int at = args.indexOf(name);
        return at >= 0 ? args.value(at + 1) : fallback;
    };
    const QByteArray web = value("--web", "").toUtf8();
    const QString key = value("--key", "");
    const int count = std::max(1, value("--count", "1").toInt());
    const int seconds = std::max(1, value("--seconds", "10").toInt());
    const int warmup = std::max(0, value("--warmup", "3").toInt());
    const QStringList size = value("--size", "1920x1080").split('x');
    const int width = std::max(1, size.value(0).toInt());
    const int height = std::max(1, size.value(1).toInt());

    // The protocol-only viewers first, a few at a time.
    std::vector<std::unique_ptr<ProtocolViewer>> others;
    for (int i = 1; i < count; ++i) {
        others.push_back(std::make_unique<ProtocolViewer>());
        others.back()->join(web.constData(), key, QStringLiteral("Viewer %1").arg(i));
        if (i % 5 == 0)
            QThread::msleep(50);
    }

    // The decoding viewer joins last: the relay serves it after everybody else.
    SessionCommunicator driver;
    JoinListener joining;
    ViewerDlg window;
    window.resize(width, height);
    MeasuringView view(window);
    ViewerCommunicator engine;
    DriverViewerSession link(driver);
    engine.setView(&view);
    engine.startThreads();
    joining.joined = [&] {
        window.show();
        engine.attachSession(&link);
    };
    driver.setCallbackListener(&joining);
    driver.setApplicationId("Velmio");
    driver.addServerUrl(web.constData());
    driver.start();
    driver.joinSession(key, QString(), QStringLiteral("Decoding viewer"));

    // Phases: wait for pictures everywhere, warm up, measure, report.
    enum Phase { Joining, Warming, Measuring } phase = Joining;
    int64_t phaseStart = currentTimeMillis();
    const int64_t started = phaseStart;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        const int64_t now = currentTimeMillis();
        if (phase == Joining) {
            bool all = view.totalUpdates() > 0;
            for (auto& v : others) {
                if (v->failed()) {
                    std::fprintf(stderr, "e2e_bench viewers: a viewer could not join\n");
                    QCoreApplication::exit(1);
                    return;
                }
                all = all && v->totalUpdates() > 0;
            }
            if (all) {
                phase = Warming;
                phaseStart = now;
            } else if (now - started > 120000) {
                std::fprintf(stderr, "e2e_bench viewers: not every viewer has a picture after 120 s\n");
                QCoreApplication::exit(1);
            }
        } else if (phase == Warming && now - phaseStart >= warmup * 1000) {
            int ignored;
            std::vector<uint32_t> dropped, droppedDecoding;
            view.take(&ignored, &dropped, &droppedDecoding);
            for (auto& v : others)
                v->takeUpdates();
            phase = Measuring;
            phaseStart = now;
            std::printf("measuring\n");
            std::fflush(stdout);
        } else if (phase == Measuring && now - phaseStart >= seconds * 1000) {
            const double elapsed = static_cast<double>(now - phaseStart) / 1000.0;
            int realUpdates;
            std::vector<uint32_t> latencies, decoding;
            view.take(&realUpdates, &latencies, &decoding);
            std::vector<double> rates{realUpdates / elapsed};
            for (auto& v : others)
                rates.push_back(v->takeUpdates() / elapsed);
            std::vector<double> ms, decodeMs;
            for (uint32_t us : latencies)
                ms.push_back(us / 1000.0);
            for (uint32_t us : decoding)
                decodeMs.push_back(us / 1000.0);
            std::printf("done\n");
            std::printf("result viewers=%d seconds=%.2f decoding_updates_per_s=%.1f updates_per_s_min=%.1f "
                        "updates_per_s_median=%.1f updates_per_s_max=%.1f latency_samples=%zu "
                        "latency_median_ms=%.1f latency_p95_ms=%.1f latency_max_ms=%.1f decode_ms=%.1f\n",
                        count, elapsed, rates[0], *std::min_element(rates.begin(), rates.end()), percentile(rates, 0.5),
                        *std::max_element(rates.begin(), rates.end()), ms.size(), percentile(ms, 0.5),
                        percentile(ms, 0.95), ms.empty() ? 0.0 : percentile(ms, 1.0), percentile(decodeMs, 0.5));
            std::fflush(stdout);
            tick.stop();
            QCoreApplication::exit(0);
        }
    });
    tick.start(50);
    StdinCommands commands([](const std::string&) {});
    int code = app.exec();

    engine.detachSession();
    driver.setCallbackListener(nullptr);
    driver.leaveSession();
    engine.stopThreads(true);
    driver.stop(true);
    others.clear();
    return code;
}

} // namespace velmio::bench
