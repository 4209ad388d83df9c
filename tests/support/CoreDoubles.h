#pragma once
// Stand-ins for what the core asks of the user interface: prompts the test answers and a
// user interface that records what it is told (the fake platform is platform_fake's
// FakeDesktopPlatform).

#include "app/core/ui/IUiNotifier.h"
#include "platform/fake/FakeDesktopPlatform.h"
#include "tests/support/CancellingPrompts.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

// Keeps every question open until the test answers it.
class ScriptedPrompts : public CancellingPrompts {
public:
    struct Question {
        Kind kind;
        QString text; // the title, name or id the question shows
        bool askDomain = false;
        std::function<void(bool, Credentials)> credentials;
        std::function<void(bool)> yesNo;
        std::function<void(bool, ProxySettings)> connection;
    };

    Ticket askSessionPassword(const QString& id, std::function<void(bool, QString)> done) override {
        return add({SessionPassword, id, false, [done](bool ok, Credentials c) { done(ok, c.password); }, {}, {}});
    }
    Ticket askProxyCredentials(const QString& title, int, bool askDomain,
                               std::function<void(bool, Credentials)> done) override {
        return add({ProxyCredentials, title, askDomain, std::move(done), {}, {}});
    }
    Ticket askRemoteControl(const QString& name, std::function<void(bool)> done) override {
        return add({RemoteControl, name, false, {}, std::move(done), {}});
    }
    Ticket askBecomePresenter(bool, std::function<void(bool)> done) override {
        return add({BecomePresenter, {}, false, {}, std::move(done), {}});
    }
    // The question's text is "presenting" when the organizer presents as well.
    Ticket askOrganizerSwitch(bool presenting, std::function<void(int, int)> done) override {
        return add({OrganizerSwitch,
                    presenting ? QStringLiteral("presenting") : QString(),
                    false,
                    {},
                    [done](bool end) { done(end ? EndForAll : StayInSession, 0); },
                    {}});
    }
    Ticket askConnectionFailure(const ProxySettings&, std::function<void(bool, ProxySettings)> done) override {
        return add({ConnectionFailure, {}, false, {}, {}, std::move(done)});
    }
    Ticket askFreeAccount(std::function<void(bool)> done) override {
        return add({FreeAccount, {}, false, {}, std::move(done), {}});
    }
    Ticket askQuitSession(std::function<void(bool)> done) override {
        return add({QuitSession, {}, false, {}, std::move(done), {}});
    }
    Ticket askUpdate(const QString& v, std::function<void(bool)> done) override {
        return add({Update, v, false, {}, std::move(done), {}});
    }
    Ticket showSessionEnd(std::function<void()> done) override {
        return add({SessionEnd, {}, false, {}, [done](bool) { done(); }, {}});
    }
    Ticket showMessage(const QString& text, int, bool, std::function<void(int)> done) override {
        Ticket ticket = add({Message, text, false, {}, [done](bool ok) { done(ok ? Ok : Cancel); }, {}});
        buttons[ticket] = done;
        return ticket;
    }
    // Kind Message stands for the web-address question too (its text is the address).
    Ticket askOpenWebAddress(const QString& address, std::function<void(bool)> done) override {
        return add({Message, address, false, {}, std::move(done), {}});
    }
    // And for an address that is only shown (any answer closes it).
    Ticket showWebAddress(const QString& address, std::function<void()> done) override {
        return add({Message, address, false, {}, [done](bool) { done(); }, {}});
    }
    void withdraw(Ticket ticket) override { open.erase(ticket); }
    void withdrawAll() override {
        ++withdrawals;
        open.clear();
    }

    // The oldest open question of that kind; its ticket in ticket.
    Question* oldest(Kind kind, Ticket* ticket = nullptr) {
        for (auto& [t, q] : open)
            if (q.kind == kind) {
                if (ticket)
                    *ticket = t;
                return &q;
            }
        return nullptr;
    }
    // Answers the oldest open question of the kind with yes or no (a message box with the
    // button, when one is given); false when none is open.
    bool answer(Kind kind, bool yes, int button = 0) {
        Ticket ticket = 0;
        if (!oldest(kind, &ticket))
            return false;
        Question question = open.at(ticket);
        open.erase(ticket);
        auto withButtons = buttons.find(ticket);
        if (button && withButtons != buttons.end())
            withButtons->second(button);
        else if (question.yesNo)
            question.yesNo(yes);
        return true;
    }
    void answerCredentials(Ticket ticket, bool accepted, Credentials answer) {
        Question question = open.at(ticket);
        open.erase(ticket);
        question.credentials(accepted, answer);
    }

    std::map<Ticket, Question> open;
    std::map<Ticket, std::function<void(int)>> buttons; // the message boxes' callbacks
    int withdrawals = 0;

private:
    Ticket add(Question question) {
        Ticket ticket = m_next++;
        open.emplace(ticket, std::move(question));
        return ticket;
    }
    Ticket m_next = 1;
};

// Records what the core tells the user interface, one line each.
class RecordingUi : public IUiNotifier {
public:
    void sessionStateChanged() override { add("state"); }
    void participantAdded(int id) override { add("added " + std::to_string(id)); }
    void participantRemoved(int id) override { add("removed " + std::to_string(id)); }
    void profilesChanged() override { add("profiles"); }
    void attention(PanelId panel) override { add("attention " + std::to_string(panelNumber(panel))); }
    void trayChanged() override { add("tray"); }
    void notice(const QString& text) override { add("notice " + text.toStdString()); }
    void showBusy(const QString& text) override { add("busy " + text.toStdString()); }
    void closeAllPanels() override { add("close panels"); }
    bool isMainWindowVisible() const override { return visible; }
    void joinPanelMode(int mode, bool show) override {
        add("join panel " + std::string(mode == 0 ? "connecting" : "entry") + (show ? " shown" : " closed"));
    }
    void joinFailed(const QString& text) override { add("join failed " + text.toStdString()); }
    void awaitingPresenterChanged(bool awaiting) override { add(awaiting ? "awaiting on" : "awaiting off"); }
    void presenterLogoReceived() override { add("presenter logo"); }
    void restoreMinimizedMainWindow() override { add("restore minimized"); }
    void showHiddenMainWindow() override { add("show hidden"); }
    void remoteControlChanged(int id, bool holds) override {
        add("control " + std::to_string(id) + (holds ? " on" : " off"));
    }
    void remoteControlState(int id, bool holds, const QString& systemCode) override {
        add("control state " + std::to_string(id) + (holds ? " on " : " off ") + systemCode.toStdString());
    }
    void chatLine(int senderId, const QString&, const QString& sender, const QString& text) override {
        add("chat " + std::to_string(senderId) + " " + sender.toStdString() + ": " + text.toStdString());
    }
    void groupChatChanged(bool allowed) override { add(allowed ? "group chat on" : "group chat off"); }
    void switchBoxesReset(bool empty) override { add(empty ? "switch boxes emptied" : "switch boxes reset"); }
    void participantRenamed(int id, const QString& name) override {
        add("renamed " + std::to_string(id) + " " + name.toStdString());
    }
    void filesDropped(const QStringList& paths) override { add("dropped " + std::to_string(paths.size())); }
    void selectionPreview(const QImage&) override { add("preview"); }
    void setBackMonitorVisible(bool visible) override { add(visible ? "back monitor on" : "back monitor off"); }
    bool isBackMonitorVisible() const override { return false; }
    void connectionLost(bool presenter) override { add(presenter ? "lost presenter" : "lost viewer"); }

    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    bool has(const std::string& line) {
        for (const std::string& l : lines())
            if (l == line)
                return true;
        return false;
    }
    bool visible = false;

protected:
    void add(std::string line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace velmio::test
