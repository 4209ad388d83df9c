#include "PanelUiNotifier.h"

#include "app/core/curtain/CurtainManager.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BackMonitorDialog.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/ChatWidget.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/Panel.h"
#include "app/panels/PanelList.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/tray/TrayManager.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace velmio {

void PanelUiNotifier::sessionStateChanged() {
    const int mode = m_sessionMode ? m_sessionMode() : 0;
    if (mode == m_lastMode && m_sinceRefresh.isValid() && m_sinceRefresh.elapsed() < kRefreshIntervalMs) {
        // Within the interval of the last refresh: one more follows at its end, whatever
        // number of changes come until then.
        if (!m_refreshTimerWired) {
            m_refreshTimerWired = true;
            m_refreshTimer.setSingleShot(true);
            m_refreshTimer.callOnTimeout([this] { refreshSessionState(); });
        }
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start(static_cast<int>(kRefreshIntervalMs - m_sinceRefresh.elapsed()));
        return;
    }
    refreshSessionState();
}

void PanelUiNotifier::refreshSessionState() {
    m_refreshTimer.stop();
    m_sinceRefresh.start();
    const int mode = m_sessionMode ? m_sessionMode() : 0;
    const int previous = m_lastMode;
    if (mode != m_lastMode) {
        if (mode == 0) {
            // Out of the session: the organizer's logo goes.
            auto* logo = static_cast<CompanyLogoPanel*>(m_window.panel(CompanyLogoPanel::Id));
            if (logo && logo->logoWidget())
                logo->logoWidget()->restoreOwnLogo();
        }
        m_lastMode = mode;
        if (mode != 1)
            setBackMonitorVisible(false); // previews are the presenter's
        m_window.setTaskbarButtonVisible(mode != 0);
        if (m_modeHook)
            m_modeHook(mode);
    }
    m_window.updateActionButtons();
    if (m_awaitingPresenter) // a rebuilt control bar stays off while a presenter is awaited
        m_window.disableToolbarButtons();
    broadcastSessionStateChanged(m_window.panels());
    // The tool bar's lock and pause follow changes made from the tray as well.
    if (m_tray) {
        m_tray->updateLockState();
        m_tray->updatePauseState();
    }
    if (m_sessionStateObserver)
        m_sessionStateObserver();
    if (mode == previous)
        return;
    // A session began: its tool bar and the participant list (a viewer's with its first
    // screen). A session ended: what it showed goes.
    auto* info = static_cast<SessionInformationPanel*>(m_window.panel(SessionInformationPanel::Id));
    auto* chat = static_cast<ChatPanel*>(m_window.panel(ChatPanel::Id));
    if (mode != 0 && previous == 0) {
        if (Panel* toolbar = m_window.panel(SessionToolbarPanel::Id))
            toolbar->open();
        // A session the timed start began leaves the presenter's participant list closed.
        if (info && (mode == 2 || !(m_automaticSession && m_automaticSession())))
            info->setMode(mode == 1 ? 0 : 1, true);
        if (chat)
            chat->ensureWidget();
    } else if (mode != 0) {
        // The presenter role moved: the tool bar was rebuilt for the new role and opens again;
        // a new presenter sees the participant list with the session's ID and password.
        if (Panel* toolbar = m_window.panel(SessionToolbarPanel::Id))
            toolbar->open();
        if (info && mode == 1)
            info->setMode(0, true);
    } else if (mode == 0) {
        if (info && info->infoWidget())
            info->infoWidget()->clearParticipants();
        if (chat && chat->chatWidget())
            chat->chatWidget()->clearMessages();
    }
}

void PanelUiNotifier::remoteControlChanged(int participantId, bool holds) {
    auto* info = static_cast<SessionInformationPanel*>(m_window.panel(SessionInformationPanel::Id));
    if (info && info->infoWidget())
        info->infoWidget()->updateRemoteControl(participantId, holds);
}

void PanelUiNotifier::remoteControlState(int, bool, const QString& systemCode) {
    // Who holds control shows in the participant list, opened for it.
    if (Panel* info = m_window.panel(SessionInformationPanel::Id); info && !info->isOpen())
        info->open();
    if (auto* keyboard = static_cast<RemoteKeyboardPanel*>(m_window.panel(RemoteKeyboardPanel::Id)))
        keyboard->onRemoteControlState(systemCode);
}

void PanelUiNotifier::chatLine(int, const QString& colour, const QString& sender, const QString& text) {
    auto* chat = static_cast<ChatPanel*>(m_window.panel(ChatPanel::Id));
    if (!chat || !chat->canOpen())
        return;
    chat->ensureWidget();
    if (chat->chatWidget())
        chat->chatWidget()->appendReceived(colour, sender, text);
}

void PanelUiNotifier::groupChatChanged(bool allowed) {
    auto* chat = static_cast<ChatPanel*>(m_window.panel(ChatPanel::Id));
    if (chat && chat->canOpen() && chat->chatWidget())
        chat->chatWidget()->setGroupChatAllowed(allowed);
}

void PanelUiNotifier::participantAdded(int id) { broadcastParticipantAdded(m_window.panels(), id); }

void PanelUiNotifier::participantRemoved(int id) { broadcastParticipantRemoved(m_window.panels(), id); }

void PanelUiNotifier::profilesChanged() {
    broadcastProfilesChanged(m_window.panels());
    m_window.updateActionButtons();
    if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id)))
        join->enableJoin();
}

void PanelUiNotifier::attention(PanelId id) {
    const int panelId = panelNumber(id);
    Panel* panel = m_window.panel(panelId);
    if (!panel)
        return;
    if (!m_clock.isValid())
        m_clock.start();
    const qint64 now = m_clock.elapsed();
    auto last = m_lastAttention.constFind(panelId);
    if (last != m_lastAttention.constEnd() && now - *last < kAttentionIntervalMs)
        return;
    m_lastAttention.insert(panelId, now);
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

void PanelUiNotifier::restoreMinimizedMainWindow() {
    if (m_window.isMinimized())
        m_window.showNormal();
}

void PanelUiNotifier::showHiddenMainWindow() {
    if (m_window.isVisible() && !m_window.isMinimized())
        return;
    if (m_window.isMinimized())
        m_window.showNormal();
    else
        m_window.show();
}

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
    // Nothing of the session can be opened before a presenter is there.
    if (awaiting != m_awaitingPresenter) {
        m_awaitingPresenter = awaiting;
        if (awaiting)
            m_window.disableToolbarButtons();
        else
            m_window.enableToolbarButtons();
    }
}

void PanelUiNotifier::switchBoxesReset(bool empty) {
    auto* info = static_cast<SessionInformationPanel*>(m_window.panel(SessionInformationPanel::Id));
    if (!info)
        return;
    if (empty)
        info->clearSwitchCombos();
    else if (info->infoWidget())
        info->infoWidget()->resetPresenterCombo();
}

void PanelUiNotifier::participantRenamed(int id, const QString& name) {
    auto* info = static_cast<SessionInformationPanel*>(m_window.panel(SessionInformationPanel::Id));
    if (info && info->infoWidget())
        info->infoWidget()->renameParticipant(id, name);
    auto* chat = static_cast<ChatPanel*>(m_window.panel(ChatPanel::Id));
    if (chat && chat->chatWidget())
        chat->chatWidget()->renameParticipant(id, name);
    auto* transfer = static_cast<FileTransferPanel*>(m_window.panel(FileTransferPanel::Id));
    if (transfer && transfer->transferWidget())
        transfer->transferWidget()->renameParticipant(id, name);
}

void PanelUiNotifier::filesDropped(const QStringList& paths) {
    auto* transfer = static_cast<FileTransferPanel*>(m_window.panel(FileTransferPanel::Id));
    if (transfer && transfer->transferWidget())
        transfer->transferWidget()->addFiles(paths);
}

void PanelUiNotifier::selectionPreview(const QImage& image) {
    auto* selection = static_cast<ApplicationSelectionPanel*>(m_window.panel(ApplicationSelectionPanel::Id));
    if (selection && selection->selectionWidget())
        selection->selectionWidget()->setPreviewPixmap(QPixmap::fromImage(image));
}

// Shown first, then a listener (the curtain replays its state and starts the previews);
// no longer a listener before it hides, so no preview arrives after.
void PanelUiNotifier::setBackMonitorVisible(bool visible) {
    if (!m_backMonitor || visible == m_backMonitor->QWidget::isVisible())
        return;
    if (visible) {
        m_backMonitor->show();
        m_backMonitor->raise();
        if (m_curtain)
            m_curtain->addListener(m_backMonitor);
    } else {
        if (m_curtain)
            m_curtain->removeListener(m_backMonitor);
        m_backMonitor->hide();
    }
}

bool PanelUiNotifier::isBackMonitorVisible() const { return m_backMonitor && m_backMonitor->QWidget::isVisible(); }

void PanelUiNotifier::trayChanged() {
    if (!m_tray) {
        m_fallback.trayChanged();
        return;
    }
    m_tray->setAppropriateIconAndTooltip(1);
    // The menus (a presenter's list every participant) are built again once for any number
    // of changes within the interval; a right-click builds them at once anyway.
    if (!m_trayMenuTimerWired) {
        m_trayMenuTimerWired = true;
        m_trayMenuTimer.setSingleShot(true);
        m_trayMenuTimer.callOnTimeout([this] {
            if (m_tray)
                m_tray->customizeMenu();
        });
    }
    if (!m_trayMenuTimer.isActive())
        m_trayMenuTimer.start(kRefreshIntervalMs);
}

void PanelUiNotifier::notice(const QString& text) {
    if (m_tray)
        m_tray->showNotification(text);
    else
        m_fallback.notice(text);
}

void PanelUiNotifier::connectionLost(bool presenter) {
    if (m_tray)
        m_tray->connectionLost(presenter);
}

} // namespace velmio
