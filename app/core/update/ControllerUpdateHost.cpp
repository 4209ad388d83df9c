#include "app/core/update/ControllerUpdateHost.h"

#include "app/core/events/IControllerLoop.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/ui/ControllerOutlets.h"
#include "session/worker/CommThread.h"
#include "session/worker/CommThreadRequest.h"

namespace velmio {

QString ControllerUpdateHost::runningVersion() { return m_c.version(); }

QString ControllerUpdateHost::updateAddress() { return m_c.config.updateAddress(); }

void ControllerUpdateHost::queueRequest(std::unique_ptr<CommThreadRequest> request) {
    m_c.worker.addRequest(std::move(request));
}

IPrompts* ControllerUpdateHost::prompts() { return m_out.prompts(); }

QString ControllerUpdateHost::productName() { return SessionErrorTexts::productName(); }

void ControllerUpdateHost::enableCheckForUpdatesButton() { m_c.checkEnded(); }

void ControllerUpdateHost::exitApplication() { m_c.loop.exitApplication(); }

bool ControllerUpdateHost::openWebPage(const QString& address) { return m_out.openWebPage(address); }

void ControllerUpdateHost::showUpdateDialog(const UpdateInfo& info) {
    if (m_out.dialogHooks().updateDialog)
        m_out.dialogHooks().updateDialog(info);
    else
        m_out.log("update %s: this copy has no update dialog", info.version.c_str());
}

} // namespace velmio
