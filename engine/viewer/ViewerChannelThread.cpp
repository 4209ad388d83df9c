#include "engine/viewer/ViewerChannelThread.h"

#include "foundation/Clock.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/String.h"

#include <cstdarg>

namespace velmio {

ViewerChannelThread::ViewerChannelThread(const char* prefix) : m_prefix(prefix) {}

ViewerChannelThread::~ViewerChannelThread() { stop(true); }

void ViewerChannelThread::log(const char* fmt, ...) {
    Log* sink = m_log.load();
    if (!sink)
        return;
    va_list args;
    va_start(args, fmt);
    sink->vlogPrefixed(m_prefix, fmt, args);
    va_end(args);
}

bool ViewerChannelThread::waitWhile(int state) {
    int64_t deadline = currentTimeMillis() + m_relayTimeoutMs.load();
    while (m_relayState.load() == state) {
        if (currentTimeMillis() >= deadline)
            return false;
        Thread::sleep(m_pollMs.load());
    }
    return true;
}

bool ViewerChannelThread::startRelay() {
    log("startRelay");
    m_relayState.store(Starting);
    bool done = waitWhile(Starting);
    log(done ? "startRelay completed" : "startRelay timed out");
    return done;
}

bool ViewerChannelThread::stopRelay(bool wait) {
    log("stopRelay");
    if (m_relayState.load() == Idle) {
        log("Already stopped");
        return true;
    }
    m_relayState.store(Stopping);
    bool done = !wait || waitWhile(Stopping);
    log(done ? "stopRelay completed" : "stopRelay timed out");
    return done;
}

void ViewerChannelThread::run() {
    while (!stopRequested()) {
        try {
            switch (m_relayState.load()) {
            case Idle:
                Thread::sleep(m_pollMs.load());
                break;
            case Starting: {
                doStarting();
                int expected = Starting;
                m_relayState.compare_exchange_strong(expected, Relaying);
                break;
            }
            case Relaying:
                doRelay();
                break;
            default: {
                doStopping();
                int expected = Stopping;
                m_relayState.compare_exchange_strong(expected, Idle);
                break;
            }
            }
        } catch (const ThreadStopException&) {
            log("run(): ThreadStopException");
        } catch (const Exception&) {
            log("run(): Exception");
            Thread::sleep(m_pollMs.load());
        } catch (...) {
            log("run(): Unknown C Exception");
            Thread::sleep(m_pollMs.load());
        }
    }
    m_relayState.store(Idle);
}

} // namespace velmio
