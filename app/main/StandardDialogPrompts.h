#pragma once
// StandardDialogPrompts: the core's questions as Qt's standard dialogs, shown without
// blocking (open, then act on finished), until the program's own dialogs exist. Each
// dialog deletes itself when closed; a withdrawn question closes its dialog without
// calling back. GUI thread.

#include "app/core/ui/IPrompts.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <map>

class QDialog;

namespace velmio {

class StandardDialogPrompts : public IPrompts {
    Q_DECLARE_TR_FUNCTIONS(StandardDialogPrompts)

public:
    StandardDialogPrompts() = default;
    ~StandardDialogPrompts() override { withdrawAll(); }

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
    // The address as plain text with Yes and No.
    Ticket askOpenWebAddress(const QString& address, std::function<void(bool)> done) override;
    Ticket askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                        std::function<void(QStringList)> done) override;
    Ticket askColor(int rgb, std::function<void(bool, int)> done) override;
    // The program's request dialog; its folder chooser, same-name question and notices are
    // standard dialogs as well.
    Ticket askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files, const QString& folder,
                          std::function<void(bool, QString, bool)> done) override;
    // The address as plain text with OK only.
    Ticket showWebAddress(const QString& address, std::function<void()> done) override;
    Ticket askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) override;
    Ticket askFolder(const QString& caption, std::function<void(const QString&)> done) override;
    void withdraw(Ticket ticket) override;
    void withdrawAll() override;

private:
    // Shows the dialog (it deletes itself on close) and calls onFinished with its result.
    Ticket open(QDialog* dialog, std::function<void(int result)> onFinished);
    Ticket yesNo(const QString& text, std::function<void(bool)> done);
    // The push question: not modal, several may be open.
    Ticket pushDialog(const QString& address, bool openable, std::function<void(bool)> done);

    std::map<Ticket, QPointer<QDialog>> m_open;
    Ticket m_next = 1;
};

} // namespace velmio
