#include "app/panels/ParticipantMenus.h"

#include "app/panels/IPanelCore.h"

#include <QAction>
#include <QMenu>

namespace velmio {

QMenu* ParticipantMenus::createRemoteControlMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    fillRemoteControlMenu(*menu);
    return menu;
}

QMenu* ParticipantMenus::createSwitchPresenterMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    fillSwitchPresenterMenu(*menu);
    return menu;
}

void ParticipantMenus::fillRemoteControlMenu(QMenu& menu) {
    menu.clear();
    menu.setTitle(tr("Give Control"));
    const QList<PanelParticipant> list = m_core.participants();
    const int holder = m_core.remoteControlHolderId();
    QAction* disable = nullptr;
    if (holder > 0 || holder == -1) {
        disable = menu.addAction(tr("Disable (Ctrl+F12)"));
        connect(disable, &QAction::triggered, this, &ParticipantMenus::callMenuStopRemoteControl);
        disable->setVisible(false);
        disable->setEnabled(true);
        if (!list.isEmpty())
            menu.addSeparator();
    }
    if (list.size() <= 1)
        return;
    const bool presenter = m_core.isPresenter();
    const bool organizer = m_core.isOrganizer();
    for (const PanelParticipant& p : list) {
        if (p.isPresenter)
            continue;
        QAction* entry = menu.addAction(p.menuText());
        entry->setProperty(IdProperty, p.id);
        const int id = p.id;
        connect(entry, &QAction::triggered, this, [this, id] { onMenuRemoteControl(id); });
        bool enabled = false;
        if (presenter)
            enabled = p.isOrganizer || (p.participantFlag && p.canRemoteControl);
        else if (organizer)
            enabled = p.isOrganizer;
        entry->setEnabled(enabled);
        if (p.id == holder) {
            entry->setCheckable(true);
            entry->setChecked(true);
            if (disable && enabled)
                disable->setVisible(true);
        }
    }
}

void ParticipantMenus::fillSwitchPresenterMenu(QMenu& menu) {
    menu.clear();
    menu.setTitle(tr("Switch Presenter"));
    if (m_core.presenterSwitchPending()) {
        QAction* cancel = menu.addAction(tr("Cancel Switch Presenter"));
        connect(cancel, &QAction::triggered, this, &ParticipantMenus::onMenuCancelSwitchPresenter);
        return;
    }
    const QList<PanelParticipant> list = m_core.participants();
    const PanelParticipant* presenter = nullptr;
    int added = 0;
    for (const PanelParticipant& p : list) {
        if (p.isPresenter) {
            if (!presenter)
                presenter = &p;
            continue;
        }
        QAction* entry = menu.addAction(p.menuText());
        entry->setProperty(IdProperty, p.id);
        const int id = p.id;
        connect(entry, &QAction::triggered, this, [this, id] { onMenuSwitchPresenter(id); });
        entry->setEnabled(list.size() > 1 && (p.isOrganizer || (p.canPresenter && p.participantFlag)));
        ++added;
    }
    if (added == 0) {
        QAction* none = menu.addAction(presenter ? presenter->menuText() : tr("«no viewers»"));
        none->setEnabled(false);
    }
}

void ParticipantMenus::onMenuRemoteControl(int participantId) {
    if (!m_core.isPresenter() && !m_core.isOrganizer())
        return;
    std::optional<PanelParticipant> chosen = m_core.participant(participantId);
    if (!chosen)
        return;
    if (chosen->id == m_core.remoteControlHolderId()) {
        m_core.stopRemoteControl(chosen->id);
        return;
    }
    bool hasPresenter = false;
    for (const PanelParticipant& p : m_core.participants())
        hasPresenter = hasPresenter || p.isPresenter;
    if (!hasPresenter)
        return;
    if (m_core.isPresenter())
        m_core.grantRemoteControl(chosen->id);
    else if (!chosen->isPresenter)
        m_core.requestRemoteControl();
}

void ParticipantMenus::onMenuSwitchPresenter(int participantId) {
    if (!m_core.isPresenter() && !m_core.isOrganizer())
        return;
    std::optional<PanelParticipant> chosen = m_core.participant(participantId);
    if (!chosen || chosen->isPresenter)
        return;
    m_core.requestPresenterSwitch(chosen->id);
}

void ParticipantMenus::callMenuStopRemoteControl() {
    const int holder = m_core.remoteControlHolderId();
    if (holder != 0)
        m_core.stopRemoteControl(holder);
}

void ParticipantMenus::onMenuCancelSwitchPresenter() { m_core.cancelPresenterSwitch(); }

} // namespace velmio
