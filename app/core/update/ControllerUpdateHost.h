#pragma once
// ControllerUpdateHost: what the update check (AutoUpdate) uses of the controller: the
// running version, the update server, the web-request worker, the prompts, the settings
// page's button, the ordered exit and the browser. GUI thread only.

#include "app/core/update/AutoUpdate.h"

#include <functional>

namespace velmio {

class CommThread;
class ConfigurationManager;
class ControllerOutlets;
class IControllerLoop;

class ControllerUpdateHost : public AutoUpdate::Host {
public:
    struct Collaborators {
        IControllerLoop& loop;
        ConfigurationManager& config;
        CommThread& worker;
        // Version and build, joined by a point.
        std::function<QString()> version;
        // A check ended: the settings page's update button may be used again.
        std::function<void()> checkEnded;
    };

    ControllerUpdateHost(ControllerOutlets& out, Collaborators collaborators)
        : m_out(out), m_c(std::move(collaborators)) {}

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
    ControllerOutlets& m_out;
    Collaborators m_c;
};

} // namespace velmio
