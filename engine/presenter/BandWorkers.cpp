#include "engine/presenter/BandWorkers.h"

namespace velmio {

BandWorkers::BandWorkers(int workers) : m_workerCount(workers < 0 ? 0 : workers) {
    // Room for the most bands a frame is cut into: starting a stage never allocates.
    m_finished.reserve(GridEncoder::MaxBands);
}

BandWorkers::~BandWorkers() { stopWorkers(); }

void BandWorkers::startWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_workers.empty())
            return;
        m_stopping = false;
    }
    try {
        for (int i = 0; i < m_workerCount; ++i) {
            m_workers.push_back(std::make_unique<Worker>(*this));
            m_workers.back()->start();
        }
    } catch (...) {
        stopWorkers();
        throw;
    }
}

void BandWorkers::wakeAll() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopping = true;
    m_wake.notify_all();
}

void BandWorkers::stopWorkers() {
    wakeAll();
    for (std::unique_ptr<Worker>& worker : m_workers)
        worker->stop(true);
    m_workers.clear();
}

void BandWorkers::start(int count, const std::function<void(int)>& job) {
    count = count < 0 ? 0 : (count > GridEncoder::MaxBands ? GridEncoder::MaxBands : count);
    std::lock_guard<std::mutex> lock(m_lock);
    // The flags first, then the stage: a worker sees a count only with its flags in place.
    m_finished.assign(static_cast<size_t>(count), 0);
    m_next = 0;
    m_job = &job;
    m_count = count;
    m_wake.notify_all();
}

void BandWorkers::runNext(std::unique_lock<std::mutex>& lock) {
    const int index = m_next++;
    const std::function<void(int)>* job = m_job;
    lock.unlock();
    (*job)(index);
    lock.lock();
    m_finished[static_cast<size_t>(index)] = 1;
    m_done.notify_all();
}

void BandWorkers::wait(int index) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (index < 0 || index >= m_count)
        return;
    while (!m_finished[static_cast<size_t>(index)]) {
        if (m_next < m_count)
            runNext(lock);
        else
            m_done.wait(lock);
    }
}

void BandWorkers::work() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (m_next < m_count)
            runNext(lock);
        else
            m_wake.wait(lock);
    }
}

} // namespace velmio
