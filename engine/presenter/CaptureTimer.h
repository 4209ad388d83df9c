#pragma once
// CaptureTimer: the capture timer of the user-interface thread. It runs one function when
// it fires; schedule(delay) makes it fire once, delay ms from now (0: at the next turn of
// the event loop), replacing a firing still pending. It needs the thread's Qt event loop (a
// QCoreApplication); made, scheduled and destroyed on that thread.

#include <QObject>

#include <functional>

namespace velmio {

class CaptureTimer : public QObject {
public:
    explicit CaptureTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}
    ~CaptureTimer() override { stop(); }

    void schedule(int delayMs) {
        stop();
        m_id = startTimer(delayMs < 0 ? 0 : delayMs, Qt::PreciseTimer);
    }
    void stop() {
        if (m_id >= 0)
            killTimer(m_id);
        m_id = -1;
    }
    bool isActive() const { return m_id >= 0; }

protected:
    void timerEvent(QTimerEvent*) override {
        stop(); // once per schedule
        m_tick();
    }

private:
    std::function<void()> m_tick;
    int m_id = -1;
};

} // namespace velmio
