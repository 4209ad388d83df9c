#pragma once
// WhiteboardWidget: the whiteboard of one role. It owns the drawing surface and the tool bar
// (the panel's widget), switches the surface on and off, and takes the whiteboard messages
// of other participants, each checked against its sender:
//
//   'G', 'H' (viewer)  grant and revoke the drawing right; only from the current presenter
//   'I' (presenter)    a shape; only from a participant holding the drawing right, and a
//                      pointer record only when it names its sender
//   'J' (viewer)       the presenter painted our pointer; only from the current presenter
//
// A participant who leaves or loses the right takes its laser pointer off the picture.
//
// GUI thread. The host (and the viewer window in viewer mode) must outlive the widget; the
// tool bar is a child of the given parent and owned by it, the surface is the widget's.

#include "app/core/session/ParticipantInfo.h"

#include <QColor>
#include <QObject>

#include <memory>

namespace velmio {

class HighlightToolbar;
class IWhiteboardHost;
class LayeredWindow;
class ViewerDlg;
struct WhiteboardShapeMessage;

class WhiteboardWidget : public QObject {
    Q_OBJECT
public:
    WhiteboardWidget(bool presenterMode, IWhiteboardHost& host, const ViewerDlg* viewer, const QColor& ownColor,
                     QWidget* parent);
    ~WhiteboardWidget() override;

    bool isPresenterMode() const { return m_presenterMode; }
    HighlightToolbar* toolbar() const { return m_toolbar; }
    LayeredWindow* surface() const { return m_surface.get(); }
    bool isResetPending() const { return m_resetPending; }
    void setResetPending(bool pending);
    // Viewer: the right to draw that 'G' gave and 'H' took.
    bool hasDrawingRight() const { return m_drawingRight; }

    // The incoming messages with their sender; false when dropped.
    bool onGrant(int sender);
    bool onRevoke(int sender);
    bool onWhiteboardData(int sender, const WhiteboardShapeMessage& shape);
    bool onPointerAck(int sender);

    void onParticipantAdded(const ParticipantInfo& participant);
    void onParticipantRemoved(const ParticipantInfo& participant);
    void revokeAllDrawingRights();

public slots:
    // The panel's button: the surface on (checked) or off.
    void onActionButtonClicked(bool on);

private:
    bool fromPresenter(int sender) const;

    IWhiteboardHost& m_host;
    bool m_presenterMode;
    std::unique_ptr<LayeredWindow> m_surface;
    HighlightToolbar* m_toolbar = nullptr;
    bool m_resetPending = false;
    bool m_drawingRight = false;
};

} // namespace velmio
