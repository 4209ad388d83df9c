#include "app/core/controller/AppExitThread.h"

#include <QCoreApplication>

namespace velmio {

AppExitThread::AppExitThread(QObject* parent) : QThread(parent) {}

AppExitThread::~AppExitThread() { finish(); }

void AppExitThread::finish() {
    if (!m_started.load())
        return;
    wait();
    while (!m_ended.load(std::memory_order_acquire)) // set before run returns: one load
        QThread::yieldCurrentThread();
}

bool AppExitThread::startOnce() {
    bool expected = false;
    if (!m_started.compare_exchange_strong(expected, true))
        return false;
    start(QThread::InheritPriority);
    return true;
}

void AppExitThread::run() {
    if (m_busy)
        m_busy(QCoreApplication::translate("AppExitThread", "Exiting..."));
    for (const Step& step : m_steps) {
        try {
            if (step.stop)
                step.stop();
        } catch (...) {
            if (m_failure)
                m_failure(step.name);
        }
    }
    emit quitApplication();
    m_ended.store(true, std::memory_order_release);
}

} // namespace velmio
