#pragma once
// WhiteboardImage: the presenter's current whiteboard drawing, handed from the whiteboard
// (GUI thread) to the frame filter (screen thread). Both sides copy under the mutex; a QImage
// copy shares its pixels, so neither side waits for more than a pointer exchange. A null
// image means there is no drawing.
//
// Publishing is paced by the capture: the whiteboard asks with whenTaken, which runs its
// publisher at once when the screen thread has taken the image set last (or nothing was set
// since), and otherwise once the next captured frame takes it. However many shapes arrive
// between two frames, the drawing is copied out at most once per frame.
//
// The surface also says whether it is shown on the display: a grab of the display then
// already holds the drawing.

#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>

namespace velmio {

class WhiteboardImage {
public:
    // Made on the GUI thread: waiting publishers run there.
    WhiteboardImage() = default;

    // GUI thread.
    void set(const QImage& image) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
        m_taken = false;
    }
    // Any thread; takes nothing.
    QImage get() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_image;
    }
    void clear() { set(QImage()); }

    // Screen thread, once per captured frame: the image, and a waiting publisher is queued
    // to the GUI thread.
    QImage take() {
        std::function<void()> waiting;
        QImage image;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            image = m_image;
            m_taken = true;
            waiting.swap(m_waiting);
        }
        if (waiting)
            QMetaObject::invokeMethod(&m_gui, std::move(waiting), Qt::QueuedConnection);
        return image;
    }

    // GUI thread: runs publish now when the image set last was taken, else after the next
    // take (a later call replaces a waiting one). publish must check that what it publishes
    // for still exists.
    void whenTaken(std::function<void()> publish) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_taken) {
                m_waiting = std::move(publish);
                return;
            }
        }
        publish();
    }

    // GUI thread sets, any thread reads.
    void setShownOnScreen(bool shown) { m_shown.store(shown); }
    bool isShownOnScreen() const { return m_shown.load(); }

private:
    mutable std::mutex m_mutex;
    QImage m_image;
    bool m_taken = true;
    std::function<void()> m_waiting;
    std::atomic<bool> m_shown{false};
    QObject m_gui; // lives on the thread that made this store
};

} // namespace velmio
