#include "app/whiteboard/WhiteboardWidget.h"

#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/IWhiteboardHost.h"
#include "app/whiteboard/LayeredWindow.h"

namespace velmio {

WhiteboardWidget::WhiteboardWidget(bool presenterMode, IWhiteboardHost& host, const ViewerDlg* viewer,
                                   const QColor& ownColor, QWidget* parent)
    : QObject(parent), m_host(host), m_presenterMode(presenterMode),
      m_surface(std::make_unique<LayeredWindow>(presenterMode, host, viewer, ownColor)) {
    // The presenter's surface is a window of its own that the curtain must leave visible; a
    // viewer's lies inside the viewer window and is nothing the curtain sees.
    if (presenterMode)
        m_host.addSurfaceWindow(m_surface.get());
    m_toolbar = new HighlightToolbar(m_surface.get(), host, presenterMode, parent);
    m_toolbar->setParticipantsButtonEnabled(presenterMode);
    connect(m_toolbar, &HighlightToolbar::rightRevoked, m_surface.get(), &LayeredWindow::dropPointerOf);
}

WhiteboardWidget::~WhiteboardWidget() {
    delete m_toolbar;
    if (m_presenterMode)
        m_host.removeSurfaceWindow(m_surface.get());
}

void WhiteboardWidget::setResetPending(bool pending) {
    m_resetPending = pending;
    m_surface->setResetPending(pending);
}

void WhiteboardWidget::onActionButtonClicked(bool on) {
    if (on) {
        if (m_resetPending) {
            m_surface->setTool(LayeredWindow::EraseAllTool);
            m_surface->setTool(LayeredWindow::FreeHandTool);
            m_surface->resolvePresenterId();
            m_toolbar->onUsedTool(LayeredWindow::FreeHandTool);
            setResetPending(false);
        } else if (!m_surface->holdsTool()) {
            // The whiteboard is opened to draw: with the pen, each time it is opened without
            // a tool in hand (the surface made before the panel counted as open, or the tool
            // let go with a right click before it was closed).
            m_surface->setTool(LayeredWindow::FreeHandTool);
            m_toolbar->onUsedTool(LayeredWindow::FreeHandTool);
        }
        m_surface->showOverlay();
        m_surface->republish();
        return;
    }
    if (m_presenterMode)
        m_surface->blankSurface();
    m_surface->hideOverlay();
    if (m_presenterMode) {
        m_surface->withdrawPublished();
        revokeAllDrawingRights();
    }
}

void WhiteboardWidget::revokeAllDrawingRights() { m_toolbar->revokeAllDrawingRights(); }

bool WhiteboardWidget::fromPresenter(int sender) const {
    const int presenter = m_host.presenterParticipantId();
    return presenter != -1 && sender == presenter;
}

bool WhiteboardWidget::onGrant(int sender) {
    if (m_presenterMode || !fromPresenter(sender))
        return false;
    m_drawingRight = true;
    setResetPending(true);
    return true;
}

bool WhiteboardWidget::onRevoke(int sender) {
    if (m_presenterMode || !fromPresenter(sender))
        return false;
    m_drawingRight = false;
    return true;
}

bool WhiteboardWidget::onWhiteboardData(int sender, const WhiteboardShapeMessage& shape) {
    if (!m_presenterMode || !m_toolbar->holdsDrawingRight(sender))
        return false;
    // A pointer names its owner, who must be the sender.
    if (shape.type == GPointerType && shape.participantId != sender)
        return false;
    m_surface->onWhiteboardData(shape);
    return true;
}

bool WhiteboardWidget::onPointerAck(int sender) {
    if (m_presenterMode || !fromPresenter(sender))
        return false;
    m_surface->sendPointerState();
    return true;
}

void WhiteboardWidget::onParticipantAdded(const ParticipantInfo& participant) {
    m_toolbar->addParticipantAction(participant);
}

void WhiteboardWidget::onParticipantRemoved(const ParticipantInfo& participant) {
    m_toolbar->removeParticipantAction(participant);
    m_surface->dropPointerOf(participant.id);
}

} // namespace velmio
