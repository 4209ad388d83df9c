#include "PanelUiNotifier.h"

#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelList.h"

#include <QApplication>

namespace velmio {

void PanelUiNotifier::sessionStateChanged() {
    const int mode = m_sessionMode ? m_sessionMode() : 0;
    if (mode != m_lastMode) {
        if (mode == 0) {
            // Out of the session: the organizer's logo goes.
            auto* logo = static_cast<CompanyLogoPanel*>(m_window.panel(CompanyLogoPanel::Id));
            if (logo && logo->logoWidget())
                logo->logoWidget()->restoreOwnLogo();
        }
        m_lastMode = mode;
        m_window.setTaskbarButtonVisible(mode != 0);
    }
    m_window.updateActionButtons();
    broadcastSessionStateChanged(m_window.panels());
}

void PanelUiNotifier::participantAdded(int id) { broadcastParticipantAdded(m_window.panels(), id); }

void PanelUiNotifier::participantRemoved(int id) { broadcastParticipantRemoved(m_window.panels(), id); }

void PanelUiNotifier::profilesChanged() {
    broadcastProfilesChanged(m_window.panels());
    m_window.updateActionButtons();
    if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id)))
        join->enableJoin();
}

void PanelUiNotifier::attention(int panelId) {
    Panel* panel = m_window.panel(panelId);
    if (!panel)
        return;
    if (!m_window.isVisible() || m_window.isMinimized() || m_window.isCoveredByOtherWindow()) {
        QApplication::alert(&m_window, kAttentionMs);
        startPanelBlinking(panelId);
    } else if (!panel->isOpen() || panel->isRolledUp()) {
        startPanelBlinking(panelId);
    }
}

void PanelUiNotifier::startPanelBlinking(int panelId, int durationMs) {
    Panel* panel = m_window.panel(panelId);
    if (!panel)
        return;
    QPixmap active, inactive;
    panel->activeIcon(active);
    panel->inactiveIcon(inactive);
    m_blinking.startBlinking(panel->button(), active, inactive, durationMs);
}

void PanelUiNotifier::stopPanelBlinking(int panelId) {
    if (Panel* panel = m_window.panel(panelId))
        m_blinking.stopBlinking(panel->button());
}

void PanelUiNotifier::closeAllPanels() { m_window.closeAllPanels(); }

bool PanelUiNotifier::isMainWindowVisible() const { return m_window.isVisible(); }

void PanelUiNotifier::joinPanelMode(int mode, bool show) {
    if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id)))
        join->setMode(mode, show);
}

void PanelUiNotifier::joinFailed(const QString& text) {
    auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id));
    if (join && join->mode() == JoinSessionPanel::Entry && join->entryWidget())
        join->entryWidget()->showErrorMessage(true, text);
}

void PanelUiNotifier::presenterLogoReceived() {
    auto* logo = static_cast<CompanyLogoPanel*>(m_window.panel(CompanyLogoPanel::Id));
    if (!logo)
        return;
    logo->createWidget(m_window.centralWidget());
    if (logo->logoWidget())
        logo->logoWidget()->showPresenterLogo();
}

void PanelUiNotifier::awaitingPresenterChanged(bool awaiting) {
    if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id)))
        join->setAwaitingPresenter(awaiting);
}

} // namespace velmio
