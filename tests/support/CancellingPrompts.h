#pragma once
// CancellingPrompts: a test's prompts that answer every question at once with what its
// Cancel or No gives (ticket 0). A test double derives from it and keeps the questions it
// looks at; the rest are refused as a user who closes each dialog would.

#include "app/core/ui/IPrompts.h"

namespace velmio::test {

class CancellingPrompts : public IPrompts {
public:
    Ticket askSessionPassword(const QString&, std::function<void(bool, QString)> done) override {
        done(false, QString());
        return 0;
    }
    Ticket askProxyCredentials(const QString&, int, bool, std::function<void(bool, Credentials)> done) override {
        done(false, Credentials());
        return 0;
    }
    Ticket askRemoteControl(const QString&, std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket askBecomePresenter(bool, std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket askOrganizerSwitch(bool, std::function<void(int, int)> done) override {
        done(StayInSession, 0);
        return 0;
    }
    Ticket askConnectionFailure(const ProxySettings& current, std::function<void(bool, ProxySettings)> done) override {
        done(false, current);
        return 0;
    }
    Ticket askFreeAccount(std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket askQuitSession(std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket askUpdate(const QString&, std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket showSessionEnd(std::function<void()> done) override {
        done();
        return 0;
    }
    Ticket showMessage(const QString&, int buttons, bool, std::function<void(int)> done) override {
        done(buttons & Cancel ? Cancel : buttons & No ? No : Ok);
        return 0;
    }
    Ticket askOpenWebAddress(const QString&, std::function<void(bool)> done) override {
        done(false);
        return 0;
    }
    Ticket showWebAddress(const QString&, std::function<void()> done) override {
        done();
        return 0;
    }
    Ticket askOpenFiles(const QString&, const QString&, const QString&,
                        std::function<void(QStringList)> done) override {
        done({});
        return 0;
    }
    Ticket askColor(int rgb, std::function<void(bool, int)> done) override {
        done(false, rgb);
        return 0;
    }
    Ticket askFileRequest(const QString&, const Array<FileRequestInfo>&, const QString& folder,
                          std::function<void(bool, QString, bool)> done) override {
        done(false, folder, false);
        return 0;
    }
    Ticket askText(const QString&, const QString&, std::function<void(bool, QString)> done) override {
        done(false, QString());
        return 0;
    }
    Ticket askFolder(const QString&, std::function<void(const QString&)> done) override {
        done(QString());
        return 0;
    }
    void withdraw(Ticket) override {}
    void withdrawAll() override {}
};

} // namespace velmio::test
