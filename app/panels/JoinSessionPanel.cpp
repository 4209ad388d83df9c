#include "app/panels/JoinSessionPanel.h"

#include "app/panels/IPanelCore.h"
#include "app/panels/JoinConnectingWidget.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/panels/MainWindow.h"

namespace velmio {

JoinSessionPanel::JoinSessionPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) {
    initButton();
    m_ready = core.hasProfiles();
}

JoinSessionPanel::~JoinSessionPanel() {
    delete m_entry;
    delete m_connecting;
}

bool JoinSessionPanel::isAllowed() const { return core().sessionMode() == 0; }

IPanelWidget* JoinSessionPanel::widget() const {
    if (m_mode == Connecting)
        return m_connecting;
    if (m_mode == Entry)
        return m_entry;
    return nullptr;
}

IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent) {
    if (m_mode == Connecting) {
        if (!m_connecting)
            m_connecting = new JoinConnectingWidget(this, parent);
        return m_connecting;
    }
    if (m_mode == Entry) {
        if (!m_entry)
            m_entry = new JoinSessionWidget(this, parent);
        return m_entry;
    }
    return nullptr;
}

bool JoinSessionPanel::prepareOpen() {
    if (!core().hasProfiles())
        core().loadProfiles();
    return true;
}

void JoinSessionPanel::onProfilesChanged() {
    if (core().hasProfiles()) {
        m_ready = true;
        if (m_entry)
            m_entry->setJoinEnabled(true);
    }
}

void JoinSessionPanel::enableJoin() {
    m_ready = true;
    if (m_entry)
        m_entry->setJoinEnabled(true);
}

void JoinSessionPanel::setMode(int mode, bool show) {
    if (isOpen() && canOpen())
        close();
    m_mode = mode;
    if (show)
        open();
}

void JoinSessionPanel::setAwaitingPresenter(bool awaiting) {
    if (m_connecting)
        m_connecting->setAwaitingPresenter(awaiting);
}

void JoinSessionPanel::retranslate() {
    Panel::retranslate();
    if (m_entry)
        m_entry->retranslate();
    if (m_connecting)
        m_connecting->retranslate();
}

} // namespace velmio
