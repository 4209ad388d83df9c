#pragma once
// ControllerEventQueue: the controller's queue of event records, the only way by which
// worker threads hand results to the GUI thread.
//
// post() may be called from any thread: it appends the record under the queue's lock and
// posts one Qt event to this object (living on the GUI thread). The Qt event drains the
// queue: records are taken one at a time, strictly in the order they were appended, and
// handed to the handler without the lock held, so a handler may post again (that record
// runs later in the same drain). A drain never nests: a Qt event delivered while a drain is
// in progress (a handler that processed events) leaves the work to the running drain.
// Records left when the queue is destroyed are freed unhandled, as are records the handler
// does not know (the handler simply does not act on them).

#include "app/core/ControllerEvent.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace velmio {

class ControllerEventQueue : public QObject {
public:
    // Called on the GUI thread for each record; the record is deleted afterwards.
    using Handler = std::function<void(ControllerEvent&)>;

    explicit ControllerEventQueue(Handler handler, QObject* parent = nullptr);
    ~ControllerEventQueue() override;

    // Any thread. Never refuses a record (allocation failure throws std::bad_alloc).
    void post(std::unique_ptr<ControllerEvent> event);
    void post(int type, int64_t a = 0, int64_t b = 0) { post(std::make_unique<ControllerEvent>(type, a, b)); }

    // GUI thread: handles everything queued now and what handlers post meanwhile.
    void drain();
    // Any thread.
    int pending() const;
    // GUI thread, before the first post: told the type of a record whose handler threw
    // (the queue catches everything and goes on).
    void setFailureHandler(std::function<void(int type)> onFailure) { m_onFailure = std::move(onFailure); }

protected:
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<ControllerEvent> takeFirst();

    Handler m_handler;
    std::function<void(int)> m_onFailure;
    mutable std::mutex m_lock;
    std::deque<std::unique_ptr<ControllerEvent>> m_records;
    bool m_draining = false; // GUI thread only
};

} // namespace velmio
