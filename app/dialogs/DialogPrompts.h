#pragma once
// DialogPrompts: every question of the core, answered by the program's dialogs: the session
// password, proxy credentials, remote control, becoming the presenter, the leaving
// organizer's choice, the connection failure, the free-account offer, the session-end
// notice, pushed web addresses (UrlPushOpenDialog, not modal, several may be open) and
// offered files (FileTransferRqDialog, whose folder chooser, same-name question and notices
// are asked here as well) in the program's own dialogs; leaving the session, the update and
// other messages in the program's message box; files and folders to choose, colours and a
// new name in Qt's standard dialogs.
//
// Dialogs are shown without blocking (open, then act on finished) and delete themselves
// when closed; a withdrawn question closes its dialog as rejected without calling back. A
// become-presenter answer of Yes shows the "Switching Presenter..." notice until
// presenterSwitchEnded().
//
// Questions stand above the program's windows, also above the full-screen window (the
// viewer window) that window managers keep above every window that is only "on top": while
// that window is full screen, each open question, and each one opened then, becomes its
// transient (a window manager keeps a transient above its owner) without blocking it.
//
// GUI thread only. Nothing is thrown.

#include "app/core/ui/IPrompts.h"
#include "app/dialogs/ApplicationSelectionSlot.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;

namespace velmio {

class ParticipantList;
class PresenterSwitchProgressDialog;

class DialogPrompts : public IPrompts {
    Q_DECLARE_TR_FUNCTIONS(DialogPrompts)

public:
    DialogPrompts() = default;
    ~DialogPrompts() override;

    // The window whose full screen the questions stay above (null: none); it must outlive
    // the prompts or be unset first.
    void setFullScreenWindow(const QWidget* window);
    // The product web site whose pages the dialogs link to.
    void setProductSite(const QString& site) { m_site = site; }
    // The application-selection widget the become-presenter dialog may show.
    void setApplicationSelectionSlot(ApplicationSelectionSlot slot) { m_selection = std::move(slot); }
    // Who may take over the organizer role (unset: nobody; the program gives
    // participantCandidates of the controller's list).
    void setCandidateSource(std::function<QList<OrganizerSwitchRequestDialog::Candidate>()> source) {
        m_candidates = std::move(source);
    }

    Ticket askSessionPassword(const QString& sessionId, std::function<void(bool, QString)> done) override;
    Ticket askProxyCredentials(const QString& title, int kind, bool askDomain,
                               std::function<void(bool, Credentials)> done) override;
    Ticket askRemoteControl(const QString& participantName, std::function<void(bool)> done) override;
    Ticket askBecomePresenter(bool withRemoteControl, std::function<void(bool)> done) override;
    Ticket askOrganizerSwitch(bool presenting, std::function<void(int, int)> done) override;
    Ticket askConnectionFailure(const ProxySettings& current, std::function<void(bool, ProxySettings)> done) override;
    Ticket askFreeAccount(std::function<void(bool)> done) override;
    Ticket askQuitSession(std::function<void(bool)> done) override;
    Ticket askUpdate(const QString& version, std::function<void(bool)> done) override;
    Ticket showSessionEnd(std::function<void()> done) override;
    Ticket showMessage(const QString& text, int buttons, bool warning, std::function<void(int)> done) override;
    Ticket askOpenWebAddress(const QString& address, std::function<void(bool)> done) override;
    Ticket showWebAddress(const QString& address, std::function<void()> done) override;
    Ticket askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                        std::function<void(QStringList)> done) override;
    Ticket askColor(int rgb, std::function<void(bool, int)> done) override;
    Ticket askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files, const QString& folder,
                          std::function<void(bool, QString, bool)> done) override;
    Ticket askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) override;
    Ticket askFolder(const QString& caption, std::function<void(const QString&)> done) override;
    void withdraw(Ticket ticket) override;
    void withdrawAll() override;

    // The presenter switch is over (this user presents, or the session ended): the progress
    // notice goes.
    void presenterSwitchEnded();
    PresenterSwitchProgressDialog* progressDialog() const;

    // For tests: the dialog of an open question (null when answered or withdrawn).
    QDialog* dialog(Ticket ticket) const;

    static QList<OrganizerSwitchRequestDialog::Candidate> participantCandidates(const ParticipantList& list);

private:
    Ticket open(QDialog* dialog, std::function<void(int result)> onFinished);
    // Shows a dialog (opened, or shown and activated when pushed): above the full-screen
    // window while there is one.
    void present(QDialog* dialog, bool pushed);
    // The full-screen window came: every open question goes above it.
    void keepAboveFullScreen();
    bool isFullScreenShown() const;
    Ticket yesNo(const QString& text, std::function<void(bool)> done);
    // The push question: not modal, several may be open.
    Ticket pushDialog(const QString& address, bool openable, std::function<void(bool)> done);
    void showProgress();

    QString m_site;
    ApplicationSelectionSlot m_selection;
    std::function<QList<OrganizerSwitchRequestDialog::Candidate>()> m_candidates;
    std::map<Ticket, QPointer<QDialog>> m_open;
    QPointer<PresenterSwitchProgressDialog> m_progress;
    QPointer<const QWidget> m_fullScreenWindow;
    std::unique_ptr<QObject> m_fullScreenWatch;
    Ticket m_next = 1;
};

} // namespace velmio
