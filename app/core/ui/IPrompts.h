#pragma once
// IPrompts: every question the core and the panels ask the user, asynchronously. Every
// implementation takes every question: none has a default answer, since a question that
// nothing shows would be declined without the user ever seeing it. Each call shows the
// question and returns at once with a ticket; the answer arrives later, on the GUI thread,
// through the callback given (exactly once, unless the question is withdrawn first). No
// implementation may run a nested event loop: the Qt one shows non-blocking dialogs, the
// test one keeps the callbacks for the test to answer.
//
// The caller of an answer re-checks what it depends on (the session may have ended while
// the question was open). GUI thread only.

#include "foundation/base/Array.h"
#include "session/transfer/FileRequestInfo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace velmio {

class IPrompts {
public:
    using Ticket = uint64_t;

    enum Kind : int {
        SessionPassword,
        ProxyCredentials,
        RemoteControl,
        BecomePresenter,
        OrganizerSwitch,
        ConnectionFailure,
        FreeAccount,
        QuitSession,
        Update,
        SessionEnd,
        Message,
    };

    // The organizer's choices when leaving.
    enum OrganizerChoice : int { StayInSession = 0, EndForAll = 1, HandOver = 2 };
    // Buttons of a message box.
    enum Button : int { Ok = 1, Cancel = 2, Yes = 4, No = 8, Retry = 16 };

    // Why a connection failed on its proxy, told above the general words of the connection
    // failure.
    enum ProxyFailure : int { ProxyFailureNotKnown = 0, ProxyRefused = 1, ProxyUnreachable = 2 };
    struct ProxySettings {
        QString host;
        QString port;
        int type = 0;                       // 0 none, 1 HTTPS (CONNECT), 2 SOCKS4, 3 SOCKS5, 4 HTTP
        int failure = ProxyFailureNotKnown; // asked only; the answer carries none
    };
    struct Credentials {
        QString user;
        QString password;
        QString domain;
    };

    virtual ~IPrompts() = default;

    // The session's password; accepted false: cancelled.
    virtual Ticket askSessionPassword(const QString& sessionId,
                                      std::function<void(bool accepted, QString password)> done) = 0;
    // title "host : port"; kind the proxy type; askDomain for NTLM.
    virtual Ticket askProxyCredentials(const QString& title, int kind, bool askDomain,
                                       std::function<void(bool accepted, Credentials answer)> done) = 0;
    virtual Ticket askRemoteControl(const QString& participantName, std::function<void(bool allow)> done) = 0;
    virtual Ticket askBecomePresenter(bool withRemoteControl, std::function<void(bool accept)> done) = 0;
    // The organizer leaves: hand the role over, end the session for all or stay. presenting:
    // the organizer presents as well, so leaving ends the session for all whatever it chooses.
    virtual Ticket askOrganizerSwitch(bool presenting, std::function<void(int choice, int participantId)> done) = 0;
    // The connection failed: the user may correct the proxy settings (accepted true).
    virtual Ticket askConnectionFailure(const ProxySettings& current,
                                        std::function<void(bool accepted, ProxySettings settings)> done) = 0;
    virtual Ticket askFreeAccount(std::function<void(bool accept)> done) = 0;
    virtual Ticket askQuitSession(std::function<void(bool yes)> done) = 0;
    virtual Ticket askUpdate(const QString& version, std::function<void(bool accept)> done) = 0;
    virtual Ticket showSessionEnd(std::function<void()> done) = 0;
    // A message box with the product name as title; done gets the button pressed.
    virtual Ticket showMessage(const QString& text, int buttons, bool warning,
                               std::function<void(int button)> done) = 0;
    // A participant pushed a web address: it is shown as plain text; open true when the user
    // wants it opened.
    virtual Ticket askOpenWebAddress(const QString& address, std::function<void(bool open)> done) = 0;
    // A participant pushed an address the program does not open (not http or https): it is
    // only shown, as plain text.
    virtual Ticket showWebAddress(const QString& address, std::function<void()> done) = 0;
    // The open-files dialog (several existing files); done gets the chosen files, none when
    // cancelled.
    virtual Ticket askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                                std::function<void(QStringList files)> done) = 0;
    // The colour dialog on rgb (0xRRGGBB); chosen false when cancelled.
    virtual Ticket askColor(int rgb, std::function<void(bool chosen, int rgb)> done) = 0;
    // The request dialog for files a participant offers: the files (names, sizes), the
    // folder proposed. done gets accepted, the folder chosen and whether it applies to
    // every later offer of that participant.
    virtual Ticket askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files,
                                  const QString& folder,
                                  std::function<void(bool accepted, QString folder, bool alwaysApply)> done) = 0;
    // A line of text (a new name); accepted false: cancelled.
    virtual Ticket askText(const QString& label, const QString& initial,
                           std::function<void(bool accepted, QString text)> done) = 0;
    // A folder chosen by the user (caption as title, folders only, symbolic links not
    // resolved); done gets an empty text when the user cancels.
    virtual Ticket askFolder(const QString& caption, std::function<void(const QString& folder)> done) = 0;

    // Withdraws a question still open (its callback is not called); unknown tickets are
    // ignored.
    virtual void withdraw(Ticket ticket) = 0;
    // Withdraws every open question (the program quits).
    virtual void withdrawAll() = 0;
};

} // namespace velmio
