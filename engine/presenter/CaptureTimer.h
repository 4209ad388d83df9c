#pragma once
// CaptureTimer: a 30 ms Qt timer on the user-interface thread that calls one function on
// each tick. It needs the thread's Qt event loop (a QCoreApplication); made, started and
// destroyed on that thread.

#include <QObject>

#include <functional>

namespace velmio {

class CaptureTimer : public QObject {
public:
    explicit CaptureTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}
    ~CaptureTimer() override { stop(); }

    void start(int intervalMs) {
        if (m_id < 0)
            m_id = startTimer(intervalMs);
    }
    void stop() {
        if (m_id >= 0)
            killTimer(m_id);
        m_id = -1;
    }
    bool isActive() const { return m_id >= 0; }

protected:
    void timerEvent(QTimerEvent*) override { m_tick(); }

private:
    std::function<void()> m_tick;
    int m_id = -1;
};

} // namespace velmio
