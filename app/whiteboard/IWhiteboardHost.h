#pragma once
// IWhiteboardHost: what the drawing surface needs from the rest of the program: publishing
// the presenter's drawing, the messages to other participants (handed over as values; the
// host makes the module message of each), who the presenter is, the capture scale, the
// shared monitor, the whiteboard panel's state, saving, and the window system's part in
// keeping the program's windows above the presenter's surface. The program implements it;
// tests use a fake that records what was sent and published.
//
// GUI thread.

#include "app/messages/WhiteboardShapeMessage.h"
#include "platform/IPointerCover.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace velmio {

class IWhiteboardHost {
public:
    virtual ~IWhiteboardHost() = default;

    // The presenter's drawing for the capture path (a value copy; null: nothing drawn).
    virtual void publishWhiteboardImage(const QImage& image) = 0;
    // Runs publish now, or once the capture has taken the image published last, so that
    // the drawing is copied out at most once per captured frame (a later call replaces a
    // waiting one). The default runs it at once.
    virtual void whenWhiteboardImageWanted(std::function<void()> publish) { publish(); }
    // Presenter: whether the surface is shown on the display (a grab of it holds the drawing).
    virtual void setWhiteboardShown(bool shown) { (void)shown; }
    // Presenter: whether a compositing manager runs on the desktop now. Without one the
    // server shows a translucent window's own pixels as they are, alpha ignored.
    virtual bool hasCompositingManager() const = 0;
    // To one participant: a shape for the presenter ('I'), the drawing right granted or
    // revoked ('G', 'H'), the acknowledgement of the participant's pointer ('J').
    virtual void sendShape(int targetId, const WhiteboardShapeMessage& shape) = 0;
    virtual void sendDrawingRight(int targetId, bool granted) = 0;
    virtual void acknowledgePointer(int targetId) = 0;
    // The participant with the presenter flag; -1 when there is none.
    virtual int presenterParticipantId() const = 0;
    virtual int ownParticipantId() const = 0;
    // Presenter: its own capture scale; viewer: the presenter's as last reported. 100 when
    // the screen is sent unscaled.
    virtual int scalePercent() const = 0;
    // Presenter: the shared monitor's top-left corner within the desktop; (0, 0) when the
    // whole desktop is shared.
    virtual QPoint sharedMonitorOffset() const = 0;
    // The whiteboard panel: open, and allowed to be shown.
    virtual bool isWhiteboardPanelOpen() const = 0;
    virtual bool isWhiteboardPanelAllowed() const = 0;
    // The window whose Escape key also releases the tool (null: none).
    virtual QWidget* mainWindow() const = 0;

    // Saving the whiteboard: the folder last saved to (empty: none yet), the question for a
    // file name among the types of filter (";;" between them, each "NAME (*.suffix)"), the
    // type of firstSuffix chosen when it opens; a name typed without a suffix gets the
    // suffix of the type chosen when the user answers (done gets an empty name when the
    // user cancels; it may run later), the picture to save: the presenter's whole
    // desktop with the whiteboard on it, or the viewer window's picture of the presenter's
    // screen (taken before the question, which would show in it), and a warning for the user
    // when it could not be written.
    virtual QString whiteboardFolder() const = 0;
    virtual void setWhiteboardFolder(const QString& folder) = 0;
    virtual void askSaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                 const QString& firstSuffix, std::function<void(const QString& fileName)> done) = 0;
    virtual QImage whiteboardPicture() const = 0;
    virtual void warn(const QString& text) = 0;

    // The drawing surface's window while it exists: kept out of the curtain and of the
    // list of windows the presenter may hide (the whiteboard window, always visible).
    virtual void addSurfaceWindow(QWidget* surface) { (void)surface; }
    virtual void removeSurfaceWindow(QWidget* surface) { (void)surface; }
    // Presenter: keeps the surface under the program's other windows and, while a tool is
    // held, takes the pointer wherever none of them is (the host owns it; null: not to be
    // had, and the surface then holds the pointer by a grab while a tool is held).
    virtual IPointerCover* pointerCover() { return nullptr; }
    // Viewer: lays the surface inside the viewer window as its child, so that the viewer's
    // picture shows where nothing is drawn (with or without a compositing manager) and the
    // surface takes the clicks on that window only. Without a viewer window it stays a
    // window of its own.
    virtual void placeOverViewerWindow(QWidget* surface) = 0;
};

} // namespace velmio
