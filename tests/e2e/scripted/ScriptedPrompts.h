#pragma once
// ScriptedPrompts: the core's questions answered by a script. Each question is traced
// ("prompt <kind> <text>"); when the script set a standing answer for its kind the answer
// comes on the next turn of the event loop, as a dialog's would, otherwise the question
// stays open until the script answers it. GUI thread.
//
// Answers (the command "auto <kind> <answer...>"):
//   password <text>|cancel, proxy <user>|<password>[|<domain>] or cancel, remote-control yes|no,
//   become-presenter yes|no, organizer end|stay|handover [id], connection-failure ok [<type> <host> <port>]|cancel,
//   free-account yes|no, quit yes|no, update yes|no, session-end ok, message ok|cancel|retry|yes|no,
//   url yes|no, open-files <path>...|cancel, color <#rrggbb>|cancel,
//   file-request accept <folder> [always]|decline
//
// Questions of the kinds given to setRealDialogs ("session-end", "become-presenter") are
// shown in the program's own dialogs instead, traced as "prompt <kind> dialog"; the script
// answers them through the dialog's buttons (the gallery's pictures of the real dialogs).

#include "app/core/ui/IPrompts.h"

#include <QStringList>

#include <functional>
#include <map>

namespace velmio::scripted {

class ScriptedPrompts : public IPrompts {
public:
    // A standing answer for a kind ("password", "remote-control", ...); questions of that
    // kind already open get it at once.
    void setAnswer(const QString& kind, const QStringList& answer);
    // Answers the oldest open question of the kind; false when none is open.
    bool answerOpen(const QString& kind, const QStringList& answer);
    // Questions of these kinds go to real (the program's dialogs), which outlives their use.
    void setRealDialogs(IPrompts* real, const QStringList& kinds);

    Ticket askSessionPassword(const QString& sessionId, std::function<void(bool, QString)> done) override;
    Ticket askProxyCredentials(const QString& title, int kind, bool askDomain,
                               std::function<void(bool, Credentials)> done) override;
    Ticket askRemoteControl(const QString& participantName, std::function<void(bool)> done) override;
    Ticket askBecomePresenter(bool withRemoteControl, std::function<void(bool)> done) override;
    Ticket askOrganizerSwitch(std::function<void(int, int)> done) override;
    Ticket askConnectionFailure(const ProxySettings& current, std::function<void(bool, ProxySettings)> done) override;
    Ticket askFreeAccount(std::function<void(bool)> done) override;
    Ticket askQuitSession(std::function<void(bool)> done) override;
    Ticket askUpdate(const QString& version, std::function<void(bool)> done) override;
    Ticket showSessionEnd(std::function<void()> done) override;
    Ticket showMessage(const QString& text, int buttons, bool warning, std::function<void(int)> done) override;
    Ticket askOpenWebAddress(const QString& address, std::function<void(bool)> done) override;
    // "prompt url-shown <address>": the address is shown without an offer to open it.
    Ticket showWebAddress(const QString& address, std::function<void()> done) override;
    // "prompt text <label>|<initial>"; answered "ok <text...>" or "cancel".
    Ticket askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) override;
    Ticket askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                        std::function<void(QStringList)> done) override;
    Ticket askColor(int rgb, std::function<void(bool, int)> done) override;
    Ticket askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files, const QString& folder,
                          std::function<void(bool, QString, bool)> done) override;
    void withdraw(Ticket ticket) override;
    void withdrawAll() override;
    // The "Switching Presenter..." notice of a yes to becoming the presenter: traced
    // "progress shown" with the yes and "progress closed" when the switch is over (the
    // program tells it as the velmio program tells its dialog).
    void presenterSwitchEnded();

private:
    bool m_progressShown = false;
    struct Open {
        QString kind;
        std::function<void(const QStringList&)> answer;
    };
    Ticket ask(const QString& kind, const QString& text, std::function<void(const QStringList&)> answer);

    bool isReal(const QString& kind) const { return m_real && m_realKinds.contains(kind); }
    Ticket forward(const QString& kind, Ticket inner);

    IPrompts* m_real = nullptr;
    QStringList m_realKinds;
    std::map<Ticket, Ticket> m_forwarded;
    std::map<QString, QStringList> m_standing;
    std::map<Ticket, Open> m_open;
    Ticket m_next = 1;
};

} // namespace velmio::scripted
