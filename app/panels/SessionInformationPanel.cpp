#include "app/panels/SessionInformationPanel.h"

#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"
#include "app/panels/ParticipantMenus.h"
#include "app/panels/SessionInformationWidget.h"

#include <QDialog>

namespace velmio {

SessionInformationPanel::SessionInformationPanel(MainWindow& window, IPanelCore& core)
    : Panel(window, core), m_ownMenus(new ParticipantMenus(core, this)), m_menus(m_ownMenus) {
    initButton();
}

SessionInformationPanel::~SessionInformationPanel() { delete m_widget; }

bool SessionInformationPanel::isAllowed() const {
    switch (core().sessionMode()) {
    case 1:
        return true;
    case 2:
        return core().isPresenter() || core().sessionFeature(IPanelCore::ViewerParticipantList) || core().isOrganizer();
    default:
        return false;
    }
}

IPanelWidget* SessionInformationPanel::widget() const { return m_widget; }

IPanelWidget* SessionInformationPanel::createWidget(QWidget* parent) {
    if (!m_widget) {
        m_widget = new SessionInformationWidget(this, parent);
        connect(m_widget, &SessionInformationWidget::urlPushRequested, this, &SessionInformationPanel::openPushDialog);
    }
    return m_widget;
}

void SessionInformationPanel::resizeAround(int oldHeight) {
    const int newHeight = m_widget->expandedHeight();
    if (isOpen() && !isAnimating() && oldHeight != newHeight)
        mainWindow().resizePanel(this, oldHeight, newHeight);
}

void SessionInformationPanel::onSessionStateChanged() {
    if (core().sessionMode() == 0 || !m_widget)
        return;
    const int before = m_widget->expandedHeight();
    m_widget->updateRoleView();
    resizeAround(before);
}

void SessionInformationPanel::onParticipantAdded(int participantId) {
    if (!m_widget)
        return;
    const int before = m_widget->expandedHeight();
    m_widget->addParticipant(participantId);
    resizeAround(before);
}

// Rows go in every session mode: a row kept after its participant left would act on
// whoever the list holds next.
void SessionInformationPanel::onParticipantRemoved(int participantId) {
    if (!m_widget)
        return;
    const int before = m_widget->expandedHeight();
    m_widget->removeParticipant(participantId);
    resizeAround(before);
}

void SessionInformationPanel::activeIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/participants_active.png"));
}

void SessionInformationPanel::inactiveIcon(QPixmap& out) const {
    out = QPixmap(QStringLiteral(":/images/panels/participants.png"));
}

bool SessionInformationPanel::prepareOpen() {
    if (m_widget)
        m_widget->updateInfoVisibility();
    return true;
}

void SessionInformationPanel::setMode(int, bool reopen) {
    if (!reopen)
        return;
    createWidget(mainWindow().centralWidget());
    if (!isOpen())
        open();
}

QDialog* SessionInformationPanel::openPushDialog(int participantId) {
    if (!m_pushOpener)
        return nullptr;
    // Not modal in the event-loop sense: it is opened and deletes itself when closed.
    QDialog* dialog = m_pushOpener(m_widget, core(), participantId);
    if (!dialog)
        return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

void SessionInformationPanel::clearSwitchCombos() {
    if (m_widget)
        m_widget->clearBoxTexts();
}

void SessionInformationPanel::setParticipantMenus(ParticipantMenus* menus) { m_menus = menus ? menus : m_ownMenus; }

} // namespace velmio
