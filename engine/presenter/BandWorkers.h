#pragma once
// BandWorkers: the threads that share out the screen channel's frame encoding. The grid
// encoder hands them the jobs of one stage of a frame (the box map of a band of rows, the
// JPEG boxes of a band); workers take the jobs in order, and a thread waiting for a job
// runs jobs that no worker has taken yet itself, so a stage always completes, with or
// without workers (before start(), after stop(), or when no thread could be made).
//
// Threads: startWorkers and the stage calls (start, wait) come from one owner thread (the
// screen channel's); stopWorkers from the owner or the destructor. Jobs run on the workers
// and the owner; the job counters are under the lock.

#include "engine/codec/GridEncoder.h"
#include "foundation/base/Thread.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio {

class BandWorkers : public GridEncoder::IBandRunner {
public:
    explicit BandWorkers(int workers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // Starts the workers. Throws ThreadCreateException when one cannot start (the others
    // are stopped again; jobs then run on the owner).
    void startWorkers();
    // Stops and joins the workers; a stage in progress is finished by the owner.
    void stopWorkers();
    int workerCount() const { return m_workerCount; }

    // GridEncoder::IBandRunner
    void start(int count, const std::function<void(int)>& job) override;
    void wait(int index) override;

private:
    class Worker : public Thread {
    public:
        explicit Worker(BandWorkers& owner) : m_owner(owner) {}
        ~Worker() override { stop(true); }

    protected:
        void run() override { m_owner.work(); }
        bool isAutoDelete() override { return false; }
        void onStopRequested() override { m_owner.wakeAll(); }

    private:
        BandWorkers& m_owner;
    };

    void work();
    void wakeAll();
    // Runs the next job nobody has taken (the lock held on entry and on return).
    void runNext(std::unique_lock<std::mutex>& lock);

    const int m_workerCount;
    std::vector<std::unique_ptr<Worker>> m_workers;

    std::mutex m_lock;
    std::condition_variable m_wake; // workers wait for jobs
    std::condition_variable m_done; // the owner waits for a job
    // Guarded by m_lock.
    bool m_stopping = false;
    const std::function<void(int)>* m_job = nullptr;
    int m_count = 0;
    int m_next = 0;
    std::vector<char> m_finished;
};

} // namespace velmio
