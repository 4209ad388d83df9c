#include "app/core/session/SessionState.h"

#include "app/core/session/SessionErrorTexts.h"
#include "app/core/ui/ControllerOutlets.h"

namespace velmio {

void SessionState::reset() {
    setRoles(false, false);
    m_failureDialogOnCancel = true;
    m_startMode = 0;
    m_presenterKnown = false;
}

void SessionState::setRoles(bool presenter, bool viewer) {
    m_isPresenter.store(presenter);
    m_isViewer.store(viewer);
}

void SessionState::setSessionMode(int mode) {
    if (mode != m_sessionMode) {
        m_sessionMode = mode;
        m_out.ui().sessionStateChanged();
    }
}

void SessionState::setSession(const QString& id, const QString& password, const QString& screenName) {
    m_sessionId = id;
    m_sessionPassword = password;
    m_screenName = screenName;
}

void SessionState::setServerErrorText(int code, const QString& text) {
    m_errorText = SessionErrorTexts::errorText(code, text);
}

QString SessionState::takeErrorText() {
    QString text = m_errorText;
    m_errorText.clear();
    return text;
}

bool SessionState::setAwaitingPresenter(bool awaiting) {
    if (awaiting == m_awaitingPresenter)
        return false;
    m_awaitingPresenter = awaiting;
    return true;
}

} // namespace velmio
