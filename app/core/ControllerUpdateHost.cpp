#include "app/core/ControllerUpdateHost.h"

#include "app/core/Jux.h"
#include "session/worker/CommThreadRequest.h"

#include <QCoreApplication>

namespace velmio {

QString ControllerUpdateHost::runningVersion() { return m_jux.versionString(); }

QString ControllerUpdateHost::updateAddress() { return m_jux.configuration().updateAddress(); }

void ControllerUpdateHost::queueRequest(std::unique_ptr<CommThreadRequest> request) {
    m_jux.requestWorker().addRequest(std::move(request));
}

IPrompts* ControllerUpdateHost::prompts() { return m_jux.prompts(); }

QString ControllerUpdateHost::productName() { return QCoreApplication::translate("Jux", "Velmio"); }

void ControllerUpdateHost::enableCheckForUpdatesButton() { m_jux.enableCheckForUpdatesButton(); }

void ControllerUpdateHost::exitApplication() { m_jux.exitApplication(); }

bool ControllerUpdateHost::openWebPage(const QString& address) { return m_jux.openWebPage(address); }

void ControllerUpdateHost::showUpdateDialog(const UpdateInfo& info) {
    if (m_jux.dialogHooks().updateDialog)
        m_jux.dialogHooks().updateDialog(info);
    else
        m_jux.log("update %s: this copy has no update dialog", info.version.c_str());
}

} // namespace velmio
