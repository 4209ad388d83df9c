#pragma once
// IFrame: the frame of the viewer window, with one flag: aspect-locked resizing. While it is
// set, a size the user gives the window (by dragging its edge) is corrected once the drag
// has produced it, so that the client area keeps the picture's width : height: the height
// follows the width. X11 offers no hook into the drag itself, so the correction comes as
// one resize after the user's; full-screen, maximised and minimised windows are left alone.
//
// GUI thread only.

#include <QFrame>
#include <QSize>

namespace velmio {

class IFrame : public QFrame {
    Q_OBJECT
public:
    explicit IFrame(QWidget* parent = nullptr);

    // ratio: the picture's size (its width : height is kept); ignored while empty.
    void setAspectLocked(bool locked, QSize ratio);
    bool isAspectLocked() const { return m_aspectLocked; }
    // The client size that keeps the ratio for a given one (the width stays).
    static QSize aspectCorrected(QSize client, QSize ratio);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_aspectLocked = false;
    bool m_correcting = false;
    QSize m_ratio;
    QSize m_lastTarget;
};

} // namespace velmio
