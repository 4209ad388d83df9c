#pragma once
// BackMonitorDialog: the presenter's small floating preview of what viewers see:
// frameless, on top, dragged anywhere (snapping to the work areas' edges, half transparent
// while held), and a drop target for files to send (handed to the file-transfer list).
// Shown and hidden by the program; while shown it is a curtain preview listener. It has no
// task-bar entry of its own (through the window shell, when one is given). It stays above the
// program's main window (raised again after the main window moved, grew, showed or came to
// the front: the screen's change, a panel opened), and keeps off the system tray where no
// window manager keeps the tray out of the work area.
//
// Threads: GUI thread, except previewFrame (any thread): the frame is scaled in the
// scaler's own buffers and the picture reaches the window by a queued call; the window's
// size and place change on the GUI thread only. Frames whose aspect cannot be shown (far
// taller than wide, or too narrow for a window) are ignored.

#include "app/core/curtain/CurtainManager.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <atomic>
#include <functional>

namespace velmio {

class IWindowShell;
class PreviewScaler;

class BackMonitorDialog : public QFrame, public CurtainManager::EventListener {
    Q_OBJECT
public:
    // screen: the default screen's size; available: its available area (empty: asked of Qt).
    explicit BackMonitorDialog(QWidget* parent = nullptr, QSize screen = {}, QRect available = {});
    ~BackMonitorDialog() override;

    // Where dropped files go (the file-transfer panel's addFiles).
    void setDropTarget(std::function<void(const QStringList&)> target) { m_dropTarget = std::move(target); }
    void setAvailableArea(const QRect& area) { m_available = area; }
    // The window manager's side (not owned; null: none), through which each show keeps the
    // window out of the task bar.
    void setWindowShell(IWindowShell* shell) { m_shell = shell; }
    // The window it stays above (null: none); not owned.
    void setKeptAbove(QWidget* window);

    // The area the window stands in: the available area less the system tray's strip when
    // the tray lies inside it (a tray along an edge: the area ends before the tray's side).
    static QRect areaOffTheTray(const QRect& available, const QRect& tray);
    // Moves the window inside its area when it is not (the least move), and above the main
    // window.
    void keepInPlace();

    // The window size for a frame of fw x fh when the window is now `current`: the same
    // aspect (in hundredths) keeps the size; otherwise 15.625 % of the frame width. An empty
    // size: the frame cannot be shown.
    static QSize targetSize(QSize current, int fw, int fh);
    // Resizes (and, near the available area's right or bottom edge, moves) the window for
    // a frame of fw x fh; returns the new size (empty: ignored, nothing changed).
    QSize fitToFrameAspect(int fw, int fh);

    QImage image() const { return m_image; }
    PreviewScaler& scaler() const { return *m_scaler; }

    // --- CurtainManager::EventListener ---
    bool isVisible() override { return m_listening.load(); }
    void beginUpdate() override {}
    void endUpdate() override {}
    void entryAdded(WindowId, const QString&, const QString&, const QIcon&, bool) override {}
    void entryRemoved(int) override {}
    void entryTextChanged(int, const QString&, const QString&, const QIcon&) override {}
    void entryCheckedChanged(int, bool) override {}
    void setEntriesEnabled(bool) override {}
    void clearEntries() override {}
    void previewFrame(const VideoFrame& frame) override;
    void optionsChanged() override {}
    void hiddenAreaColorChanged(int) override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(const QImage& image, QSize frameSize);
    QRect availableArea() const;

    QPoint m_dragOffset;
    QImage m_image;
    bool m_dragging = false;
    QRect m_available;
    std::function<void(const QStringList&)> m_dropTarget;
    IWindowShell* m_shell = nullptr;
    QPointer<QWidget> m_keptAbove;
    bool m_restackQueued = false;
    PreviewScaler* m_scaler;
    std::atomic<int> m_width{200};
    std::atomic<int> m_height{160};
    std::atomic<bool> m_listening{false};
    std::atomic<int> m_frameWidth{0};
    std::atomic<int> m_frameHeight{0};
};

} // namespace velmio
