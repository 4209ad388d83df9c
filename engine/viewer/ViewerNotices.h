#pragma once
// ViewerNotices: the notices the viewer window lays over the picture while the presenter's
// screen cannot be shown. When the presenter's capture failed, a dimmed window with a white
// band carrying the elevation text (its first line large, up to three more small); else, when
// the presenter sent a reason, a dimmed window with a band carrying that text.
//
// Threads: the texts and the flag are set from any thread (the screen thread, the
// application) and read by paint on the GUI thread; the texts are under the notices' lock,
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
    void setElevationText(const QString& text);
    void setCaptureFailed(bool failed) { m_captureFailed.store(failed); }

    // GUI thread: paints the notice that applies over client.
    void paint(QPainter& painter, QRect client) const;

private:
    mutable std::mutex m_lock;
    QString m_unavailableText;
    QString m_elevationText;
    // Until a text is set, the built-in one in the current language.
    bool m_elevationTextSet = false;
    std::atomic<bool> m_captureFailed{false};
};

} // namespace velmio
