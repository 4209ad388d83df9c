#pragma once
// ControllerEventQueue: the controller's queue of event records, the only way by which
// worker threads hand results to the GUI thread.
//
// post() may be called from any thread: it appends the record under the queue's lock and,
// unless one is on its way already, posts a Qt event to this object (living on the GUI
// thread). The Qt event drains the queue: records are taken one at a time, strictly in the
// order they were appended, and handed to the handler without the lock held, so a handler
// may post again (that record runs later in the same drain). A drain that has run for
// DrainSliceMs with records still waiting returns to the event loop (painting and input go
// on) and goes on with the next Qt event, so records that keep coming never hold the GUI
// thread. A drain never nests: a Qt event delivered while a drain is in progress (a handler
// that processed events) leaves the work to the running drain. Records left when the queue
// is destroyed are freed unhandled, as are records the handler does not know (the handler
// simply does not act on them).
//
// Records from one participant (a non-zero sender: its module messages and file offers) are
// bounded in number and in bytes: while MaxWaitingPerSender of them wait, or when a record
// would bring the bytes waiting from its sender past MaxWaitingBytesPerSender, further ones
// from that sender are refused (a single record of any size is taken while nothing else of
// its sender waits). A participant that sends within reason never comes near the bounds;
// records without a sender (the relay's notices, the engines', the workers') are never
// dropped. The drop reporter hears, on the GUI thread, once when a sender's records begin to
// be dropped and once with their number when its waiting records are all handled.

#include "app/core/events/ControllerEvent.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velmio {

class Log;

class ControllerEventQueue : public QObject {
public:
    // Called on the GUI thread for each record; the record is deleted afterwards.
    using Handler = std::function<void(ControllerEvent&)>;

    explicit ControllerEventQueue(Handler handler, QObject* parent = nullptr);
    ~ControllerEventQueue() override;

    static constexpr int MaxWaitingPerSender = 500;
    static constexpr int64_t MaxWaitingBytesPerSender = 4 * 1024 * 1024;
    static constexpr int DrainSliceMs = 50;

    // Any thread. Refuses (frees) only a participant's record beyond its bounds, and returns
    // whether the record was queued (allocation failure throws std::bad_alloc).
    bool post(std::unique_ptr<ControllerEvent> event);
    // Any thread: whether a record of that many bytes from sender would be queued now. When
    // not, it counts as one of the sender's dropped records, as a refused post does: a
    // message from a sender at its bounds can be refused before its record is made (before
    // its payload is decoded), so a flood costs little once over them.
    bool admit(int sender, int64_t bytes);
    void post(int type, int64_t a = 0, int64_t b = 0) { post(std::make_unique<ControllerEvent>(type, a, b)); }

    // GUI thread: handles everything queued now and what handlers post meanwhile.
    void drain();
    // Any thread.
    int pending() const;
    // GUI thread, before the first post: told the type of a record whose handler threw
    // (the queue catches everything and goes on).
    void setFailureHandler(std::function<void(int type)> onFailure) { m_onFailure = std::move(onFailure); }
    // GUI thread, before the first post: told (sender, 0) when a sender's records begin to
    // be dropped, (sender, dropped) when that ends.
    void setDropReporter(std::function<void(int sender, long long dropped)> reporter) {
        m_onDrop = std::move(reporter);
    }
    // Both of the above as lines of log (not owned, outlives the queue).
    void reportTo(Log* log);

protected:
    void customEvent(QEvent* event) override;

private:
    struct SenderBacklog {
        int waiting = 0;
        int64_t waitingBytes = 0;
        long long dropped = 0;
        bool startReported = false;
    };
    // A report for the drop reporter, made under the lock and given out without it.
    struct DropReport {
        int sender = 0;
        long long dropped = 0;
    };

    std::unique_ptr<ControllerEvent> takeFirst(std::vector<DropReport>& reports);
    // Under the lock: whether the sender's next record of that many bytes is beyond its
    // bounds; if so it is counted as dropped.
    bool refusesLocked(SenderBacklog& backlog, int64_t bytes);
    // Under the lock: a Qt event to this object unless one is on its way.
    void wakeLocked();

    Handler m_handler;
    std::function<void(int)> m_onFailure;
    std::function<void(int, long long)> m_onDrop;
    mutable std::mutex m_lock;
    std::deque<std::unique_ptr<ControllerEvent>> m_records;
    std::unordered_map<int, SenderBacklog> m_backlogs; // senders with records waiting or dropped
    bool m_wakePosted = false;                         // a Qt event is on its way
    bool m_draining = false;                           // GUI thread only
};

} // namespace velmio
