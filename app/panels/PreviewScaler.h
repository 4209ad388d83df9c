#pragma once
// PreviewScaler: the shared half of the two preview listeners (application selection,
// preview window). Frames may come from any thread; each is scaled in the scaler's own
// buffers under its lock (a frame that arrives while another is being scaled is dropped)
// and the picture is handed to the GUI thread by one queued call. At most one picture
// waits: a newer one replaces it. stop() waits for a running frame and drops the waiting
// picture; after it returns nothing is delivered until start().
//
// Large frames are first halved by 2 x 2 averaging while the target is smaller than half
// the frame (the condition the caller gives), then scaled once.

#include "foundation/pixels/VideoFrame.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <functional>
#include <mutex>

namespace velmio {

class PreviewScaler : public QObject {
    Q_OBJECT
public:
    // deliver runs on the GUI thread (the thread of the scaler) with each picture.
    explicit PreviewScaler(std::function<void(const QImage&)> deliver, QObject* parent = nullptr);
    ~PreviewScaler() override;

    void start() { m_running.store(true); }
    void stop();
    bool isRunning() const { return m_running.load(); }

    // Any thread. target: the picture size (invalid or empty: the frame is ignored).
    // halveWhile(w, h) says whether a frame of w x h is to be halved once more.
    // Returns false when the frame was dropped.
    bool offer(const VideoFrame& frame, QSize target, const std::function<bool(int w, int h)>& halveWhile);

    // The number of pictures waiting for the GUI thread (0 or 1).
    int pending() const;
    int delivered() const { return m_delivered.load(); }

private:
    void deliverPending();

    std::function<void(const QImage&)> m_deliver;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_delivered{0};
    std::mutex m_scaleLock; // the two buffers
    VideoFrame m_work;
    VideoFrame m_half;
    mutable std::mutex m_pendingLock;
    QImage m_pending; // under m_pendingLock
    bool m_queued = false;
};

} // namespace velmio
