#include "JuxPanelCore.h"

#include "app/core/Application.h"
#include "app/core/SessionLifecycle.h"

#include <QCoreApplication>

namespace velmio {

int JuxPanelCore::sessionMode() const { return m_app.sessionMode(); }

QString JuxPanelCore::productName() const { return QCoreApplication::translate("MainWindow", "Velmio"); }

void JuxPanelCore::joinSession(const QString& sessionId, const QString& password, const QString& screenName) {
    m_app.controller().sessions().joinSession(sessionId, password, screenName);
}

void JuxPanelCore::cancelJoin() { m_app.controller().sessions().cancelJoin(); }

void JuxPanelCore::leaveSession() { m_app.controller().sessions().leaveSession(); }

void JuxPanelCore::exitApplication() { m_app.controller().exitApplication(); }

QString JuxPanelCore::screenName() const { return m_app.controller().pendingScreenName(); }

QString JuxPanelCore::sessionPassword() const { return m_app.controller().pendingSessionPassword(); }

bool JuxPanelCore::hasProfiles() const { return !m_app.controller().configuration().profiles().isEmpty(); }

void JuxPanelCore::loadProfiles() { m_app.controller().requestWorker().requestProfilesLoad(); }

void JuxPanelCore::stopPanelBlinking(int panelId) {
    if (m_stopBlinking)
        m_stopBlinking(panelId);
}

bool JuxPanelCore::getBool(const QString& key, bool defaultValue, const QString& subgroup) const {
    return m_app.controller().configuration().getBool(key, defaultValue, subgroup);
}

QString JuxPanelCore::getString(const QString& key, const QString& defaultValue, const QString& subgroup) const {
    return m_app.controller().configuration().getString(key, defaultValue, subgroup);
}

bool JuxPanelCore::isBalloonVisible(const QString& balloonKey, bool defaultValue) const {
    return m_app.controller().configuration().isBalloonVisible(balloonKey, defaultValue);
}

void JuxPanelCore::setBalloonVisible(const QString& balloonKey, bool visible) {
    m_app.controller().configuration().setBalloonVisible(balloonKey, visible);
}

QPixmap JuxPanelCore::presenterLogo() const { return QPixmap::fromImage(m_app.controller().presenterLogo()); }

void JuxPanelCore::askYesNo(const QString& text, std::function<void(bool yes)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(false);
        return;
    }
    prompts->showMessage(text, IPrompts::Yes | IPrompts::No, false,
                         [done = std::move(done)](int button) { done(button == IPrompts::Yes); });
}

void JuxPanelCore::showInformation(QWidget*, const QString& text) {
    if (IPrompts* prompts = m_app.controller().prompts())
        prompts->showMessage(text, IPrompts::Ok, false, [](int) {});
}

} // namespace velmio
