#pragma once
// ViewerNotices: the notices the viewer window lays over the picture while the presenter's
// screen cannot be shown. When the presenter's capture failed, a dimmed window with a white
// band carrying the elevation text (its first line large, up to three more small); else, when
// the presenter sent a reason, a dimmed window with a band carrying that text.
//
// Threads: the text and the flag are set from any thread (the screen thread, the
// application) and read by paint on the GUI thread; the text is under the notices' lock,
// the flag is atomic. Nothing throws.

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <atomic>
#include <mutex>

class QPainter;

namespace velmio {

class ViewerNotices {
    Q_DECLARE_TR_FUNCTIONS(ViewerNotices)

public:
    ViewerNotices();

    void setUnavailableText(const QString& text);
    void setCaptureFailed(bool failed) { m_captureFailed.store(failed); }

    // GUI thread: paints the notice that applies over client.
    void paint(QPainter& painter, QRect client) const;

private:
    mutable std::mutex m_lock;
    QString m_unavailableText;
    std::atomic<bool> m_captureFailed{false};
};

} // namespace velmio
