#pragma once
// Prompts for the update tests: every message box is recorded with its callback, which the
// test answers; every other question is answered with a cancel at once.

#include "tests/support/CancellingPrompts.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmio::test {

class RecordingPrompts : public CancellingPrompts {
public:
    struct Message {
        QString text;
        int buttons = 0;
        std::function<void(int)> done;
    };

    // When set, a message with these buttons is answered at once with the given button.
    int autoAnswerButtons = 0;
    int autoAnswer = 0;
    std::vector<Message> messages;

    Ticket showMessage(const QString& text, int buttons, bool, std::function<void(int)> done) override {
        if (autoAnswerButtons && buttons == autoAnswerButtons) {
            messages.push_back({text, buttons, nullptr});
            done(autoAnswer);
            return ++m_ticket;
        }
        messages.push_back({text, buttons, std::move(done)});
        return ++m_ticket;
    }
    Ticket askSessionPassword(const QString&, std::function<void(bool, QString)> done) override {
        done(false, QString());
        return ++m_ticket;
    }
    Ticket askProxyCredentials(const QString&, int, bool, std::function<void(bool, Credentials)> done) override {
        done(false, Credentials());
        return ++m_ticket;
    }
    Ticket askRemoteControl(const QString&, std::function<void(bool)> done) override {
        done(false);
        return ++m_ticket;
    }
    Ticket askBecomePresenter(bool, std::function<void(bool)> done) override {
        done(false);
        return ++m_ticket;
    }
    Ticket askOrganizerSwitch(bool, std::function<void(int, int)> done) override {
        done(StayInSession, 0);
        return ++m_ticket;
    }
    Ticket askConnectionFailure(const ProxySettings& current, std::function<void(bool, ProxySettings)> done) override {
        done(false, current);
        return ++m_ticket;
    }
    Ticket askFreeAccount(std::function<void(bool)> done) override {
        done(false);
        return ++m_ticket;
    }
    Ticket askQuitSession(std::function<void(bool)> done) override {
        done(false);
        return ++m_ticket;
    }
    Ticket askUpdate(const QString&, std::function<void(bool)> done) override {
        done(false);
        return ++m_ticket;
    }
    Ticket showSessionEnd(std::function<void()> done) override {
        done();
        return ++m_ticket;
    }
    void withdraw(Ticket) override {}
    void withdrawAll() override {}

private:
    Ticket m_ticket = 0;
};

} // namespace velmio::test
