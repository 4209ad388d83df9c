#pragma once
// ControllerUpdateHost: what the update check (AutoUpdate) uses of the controller: the
// running version, the update server, the web-request worker, the prompts, the settings
// page's button, the ordered exit and the browser. GUI thread only.

#include "app/core/AutoUpdate.h"

namespace velmio {

class Jux;

class ControllerUpdateHost : public AutoUpdate::Host {
public:
    explicit ControllerUpdateHost(Jux& jux) : m_jux(jux) {}

    QString runningVersion() override;
    QString updateAddress() override;
    void queueRequest(std::unique_ptr<CommThreadRequest> request) override;
    IPrompts* prompts() override;
    QString productName() override;
    void enableCheckForUpdatesButton() override;
    void exitApplication() override;
    bool openWebPage(const QString& address) override;
    void showUpdateDialog(const UpdateInfo& info) override;

private:
    Jux& m_jux;
};

} // namespace velmio
