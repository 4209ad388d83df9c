#pragma once
// AppExitThread: the ordered end of the program. Started at most once by the controller when
// it quits; on its own thread it shows "Exiting...", runs the stop steps one after the other
// (each stops one worker thread and waits for it) and then emits quitApplication(), which
// reaches the controller on the GUI thread (queued) so that it can leave the event loop.
//
// The steps are given before the start and are not changed afterwards. A step must not
// throw; one that does is logged through the failure callback and the next step runs.

#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace velmio {

class AppExitThread : public QThread {
    Q_OBJECT
public:
    struct Step {
        std::string name;
        std::function<void()> stop;
    };

    explicit AppExitThread(QObject* parent = nullptr);
    ~AppExitThread() override; // waits for the thread when it runs

    // GUI thread, before startOnce.
    void setSteps(std::vector<Step> steps) { m_steps = std::move(steps); }
    void setBusy(std::function<void(const QString&)> busy) { m_busy = std::move(busy); }
    void setFailureLog(std::function<void(const std::string&)> log) { m_failure = std::move(log); }

    // GUI thread. Starts the thread the first time; false (and nothing done) afterwards.
    bool startOnce();
    bool wasStarted() const { return m_started.load(); }
    // Any thread but its own. Returns once the thread has ended (at once when it never
    // started); everything its steps did is then visible to the caller. The end is also
    // published through an atomic, so that tools which cannot see inside Qt's wait see the
    // order too.
    void finish();

signals:
    void quitApplication();

protected:
    void run() override;

private:
    std::vector<Step> m_steps;
    std::function<void(const QString&)> m_busy;
    std::function<void(const std::string&)> m_failure;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_ended{false};
};

} // namespace velmio
