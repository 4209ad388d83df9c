#include "app/whiteboard/WhiteboardPanel.h"

#include "app/core/session/ParticipantInfo.h"
#include "app/panels/BlinkingManager.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/IWhiteboardHost.h"
#include "app/whiteboard/WhiteboardWidget.h"

#include <QAction>

namespace velmio {

WhiteboardPanel::WhiteboardPanel(MainWindow& window, IPanelCore& core, IWhiteboardHost& host)
    : Panel(window, core), m_host(host) {
    initButton();
}

WhiteboardPanel::~WhiteboardPanel() = default;

// The role is the controller's presenter flag: it moves with a presenter switch.
bool WhiteboardPanel::presenterFlag() const { return core().isPresenter(); }

bool WhiteboardPanel::fromPresenter(int sender) const {
    const int presenter = m_host.presenterParticipantId();
    return presenter != -1 && sender == presenter;
}

bool WhiteboardPanel::isAllowed() const {
    const int mode = core().sessionMode();
    if (mode == 0 || (m_feature && !m_feature()))
        return false;
    if (!(presenterFlag() || isDrawingAllowed()))
        return false;
    if (presenterFlag() != m_madeForPresenter && m_whiteboard) {
        // Offered in another role than the widget was made for: rebuild it first.
        const_cast<WhiteboardPanel*>(this)->close();
    }
    return true;
}

bool WhiteboardPanel::isDrawingAllowed() const {
    return m_drawingRight && m_grantedBy == m_host.presenterParticipantId();
}

void WhiteboardPanel::onSessionStateChanged() {
    const int mode = core().sessionMode();
    if (mode == 0 || (m_drawingRight && !isDrawingAllowed()))
        clearDrawingRight();
    const bool presenter = presenterFlag();
    const bool becamePresenter = presenter && !m_wasPresenter;
    m_wasPresenter = presenter;
    if (!becamePresenter || !m_whiteboard || !m_whiteboard->isPresenterMode())
        return;
    m_whiteboard->setResetPending(true);
    const ParticipantList* list = m_participantList ? m_participantList() : nullptr;
    if (list)
        m_whiteboard->toolbar()->rebuildParticipantsMenu(*list);
}

IPanelWidget* WhiteboardPanel::widget() const { return m_whiteboard ? m_whiteboard->toolbar() : nullptr; }

QColor WhiteboardPanel::ownColor() {
    if (m_colorSource)
        m_ownColor = m_colorSource();
    // Before the session has given this participant a colour, draw in red.
    if (!m_ownColor.isValid())
        m_ownColor = QColor(Qt::red);
    return m_ownColor;
}

void WhiteboardPanel::makeWidget(QWidget* parent) {
    m_whiteboard = std::make_unique<WhiteboardWidget>(m_madeForPresenter, m_host, m_viewer ? m_viewer() : nullptr,
                                                      ownColor(), parent);
    WhiteboardWidget* wb = m_whiteboard.get();
    wb->toolbar()->attachToPanel(this);
    connect(button(), &QPushButton::toggled, wb, &WhiteboardWidget::onActionButtonClicked);
    if (QAction* action = toolbarAction())
        connect(action, &QAction::toggled, wb, &WhiteboardWidget::onActionButtonClicked);
    connect(wb->toolbar(), &HighlightToolbar::btnCloseClicked, this, [this] { close(); });
    // A presenter's bar made during the session lists who is there already.
    if (wb->isPresenterMode() && presenterFlag()) {
        if (const ParticipantList* list = m_participantList ? m_participantList() : nullptr)
            wb->toolbar()->rebuildParticipantsMenu(*list);
    }
    // The first opening checks the button before the widget exists.
    if (button()->isChecked())
        wb->onActionButtonClicked(true);
}

IPanelWidget* WhiteboardPanel::createWidget(QWidget* parent) {
    if (!m_whiteboard) {
        m_parent = parent;
        m_madeForPresenter = presenterFlag();
        makeWidget(parent);
    }
    return widget();
}

void WhiteboardPanel::close() {
    Panel::close();
    if (presenterFlag() == m_madeForPresenter)
        return;
    m_madeForPresenter = presenterFlag();
    if (!m_whiteboard)
        return;
    // The old whiteboard (surface and tool bar) goes before the new one is made.
    setTitleBar(nullptr);
    m_whiteboard.reset();
    makeWidget(m_parent);
    m_whiteboard->setResetPending(true);
}

void WhiteboardPanel::activeIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/whiteboard_active.png"));
}

void WhiteboardPanel::inactiveIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/whiteboard.png"));
}

void WhiteboardPanel::onParticipantAdded(int participantId) {
    ParticipantInfo info;
    if (WhiteboardWidget* wb = whiteboard(); wb && m_participant && m_participant(participantId, info))
        wb->onParticipantAdded(info);
}

void WhiteboardPanel::onParticipantRemoved(int participantId) {
    WhiteboardWidget* wb = whiteboard();
    if (!wb)
        return;
    ParticipantInfo info;
    if (!m_participant || !m_participant(participantId, info))
        info.id = participantId;
    wb->onParticipantRemoved(info);
}

bool WhiteboardPanel::onGrant(int sender) {
    if (presenterFlag() || !fromPresenter(sender))
        return false;
    if (m_blinking) {
        QPixmap active, inactive;
        activeIcon(active);
        inactiveIcon(inactive);
        m_blinking->startBlinking(button(), active, inactive, kGrantBlinkMs);
    }
    setDrawingAllowed(true);
    m_grantedBy = sender;
    mainWindow().updateActionButtons();
    for (Panel* panel : mainWindow().panels())
        panel->onSessionStateChanged();
    if (WhiteboardWidget* wb = whiteboard()) {
        wb->onGrant(sender);
        wb->setResetPending(true);
    }
    return true;
}

bool WhiteboardPanel::onRevoke(int sender) {
    if (presenterFlag() || !fromPresenter(sender))
        return false;
    if (m_blinking)
        m_blinking->stopBlinking(button());
    setDrawingAllowed(false);
    if (WhiteboardWidget* wb = whiteboard())
        wb->onRevoke(sender);
    if (isOpen())
        close();
    mainWindow().updateActionButtons();
    return true;
}

void WhiteboardPanel::closeForPresenterSwitch() {
    if (m_blinking)
        m_blinking->stopBlinking(button());
    clearDrawingRight();
    if (isOpen())
        close();
    mainWindow().updateActionButtons();
}

bool WhiteboardPanel::onWhiteboardData(int sender, const WhiteboardShapeMessage& shape) {
    WhiteboardWidget* wb = whiteboard();
    return wb && wb->onWhiteboardData(sender, shape);
}

bool WhiteboardPanel::onPointerAck(int sender) {
    WhiteboardWidget* wb = whiteboard();
    return wb && !presenterFlag() && wb->onPointerAck(sender);
}

} // namespace velmio
