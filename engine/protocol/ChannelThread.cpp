#include "engine/protocol/ChannelThread.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

namespace velmio {

ChannelThread::ChannelThread(const char* prefix) : log(prefix) {}

ChannelThread::~ChannelThread() = default;

bool ChannelThread::waitStep(bool processEvents) {
    int ms = m_pollMs.load();
    QCoreApplication* app = QCoreApplication::instance();
    if (processEvents && app && QThread::currentThread() == app->thread()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ms);
        return !Thread::sleep(ms < 10 ? ms : 10);
    }
    // A calling Thread that is told to stop gives up the wait instead of spinning.
    return !Thread::sleep(ms);
}

bool ChannelThread::startRelay() {
    log("startRelay");
    m_relayState.store(Starting);
    int64_t deadline = currentTimeMillis() + m_relayTimeoutMs.load();
    while (m_relayState.load() == Starting) {
        if (currentTimeMillis() >= deadline) {
            log("startRelay timed out");
            return false;
        }
        if (!waitStep(false)) {
            log("startRelay given up: the caller is stopping");
            return false;
        }
    }
    log("startRelay completed");
    return true;
}

bool ChannelThread::stopRelay(bool wait) {
    log("stopRelay");
    int state = m_relayState.load();
    if (state == Idle) {
        log("Already stopped");
        return true;
    }
    m_relayState.store(Stopping);
    if (!wait)
        return true;
    int64_t deadline = currentTimeMillis() + m_relayTimeoutMs.load();
    while (m_relayState.load() == Stopping) {
        if (currentTimeMillis() >= deadline) {
            log("stopRelay timed out");
            return false;
        }
        if (!waitStep(m_processEvents)) {
            log("stopRelay given up: the caller is stopping");
            return false;
        }
    }
    log("stopRelay completed");
    return true;
}

void ChannelThread::run() {
    try {
        threadBegins();
    } catch (const Exception&) {
        log("run() : Exception caught while starting");
    }
    while (!stopRequested()) {
        try {
            switch (m_relayState.load()) {
            case Starting:
                doStarting();
                break;
            case Relaying:
                doRelay();
                break;
            case Stopping:
                doStopping();
                break;
            default:
                Thread::sleep(m_pollMs.load());
                break;
            }
        } catch (const ThreadStopException&) {
            break;
        } catch (const Exception&) {
            log("run() : Exception caught");
            Thread::sleep(m_pollMs.load());
        } catch (const std::exception& e) {
            log("run() : exception caught: %s", e.what());
            Thread::sleep(m_pollMs.load());
        } catch (...) {
            log("run() : unknown exception caught");
            Thread::sleep(m_pollMs.load());
        }
    }
    try {
        threadEnds();
    } catch (const Exception&) {
        log("run() : Exception caught while ending");
    }
}

} // namespace velmio
