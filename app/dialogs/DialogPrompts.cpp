#include "app/dialogs/DialogPrompts.h"

#include "app/core/session/ParticipantList.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/widgets/DialogPlacement.h"
#include "app/widgets/QCustomLineEdit.h"

#include <QComboBox>

namespace velmio {

DialogPrompts::DialogPrompts(IPrompts& fallback) : m_fallback(fallback) {}

DialogPrompts::~DialogPrompts() {
    withdrawAll();
    delete m_progress.data();
}

QList<OrganizerSwitchRequestDialog::Candidate> DialogPrompts::participantCandidates(const ParticipantList& list) {
    QList<OrganizerSwitchRequestDialog::Candidate> candidates;
    for (int i = 0; i < list.count(); ++i) {
        const ParticipantInfo* participant = list.at(i);
        if (!participant || participant->isOrganizer)
            continue; // the leaving organizer itself
        candidates.append({participant->id, participant->name, participant->isPresenter, participant->canOrganizer});
    }
    return candidates;
}

IPrompts::Ticket DialogPrompts::open(QDialog* dialog, std::function<void(int)> onFinished) {
    const Ticket ticket = m_next++;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_open[ticket] = dialog;
    QObject::connect(dialog, &QDialog::finished, dialog, [this, ticket, onFinished](int result) {
        if (m_open.erase(ticket) && onFinished)
            onFinished(result);
    });
    // Above the main window, which stays on top of other windows by default: a question
    // must not open below it where the two meet.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->open();
    return ticket;
}

IPrompts::Ticket DialogPrompts::forwarded(Ticket fallbackTicket) {
    const Ticket ticket = m_next++;
    if (fallbackTicket)
        m_forwarded[ticket] = fallbackTicket;
    return ticket;
}

QDialog* DialogPrompts::dialog(Ticket ticket) const {
    auto found = m_open.find(ticket);
    return found == m_open.end() ? nullptr : found->second.data();
}

IPrompts::Ticket DialogPrompts::askSessionPassword(const QString& sessionId, std::function<void(bool, QString)> done) {
    auto* dialog = new SessionPasswordRequestDialog(sessionId);
    DialogPlacement::centerWidgetOnScreen(dialog);
    return open(dialog, [dialog, done](int result) { done(result == QDialog::Accepted, dialog->password()); });
}

IPrompts::Ticket DialogPrompts::askProxyCredentials(const QString& title, int kind, bool askDomain,
                                                    std::function<void(bool, Credentials)> done) {
    auto* dialog = new ProxyAuthenticationRequestDialog(nullptr, title, kind, askDomain);
    DialogPlacement::centerWidgetOnScreen(dialog);
    return open(dialog, [dialog, done](int result) {
        // A rejected dialog has emptied its fields already.
        done(result == QDialog::Accepted, Credentials{dialog->userName(), dialog->password(), dialog->domain()});
    });
}

IPrompts::Ticket DialogPrompts::askRemoteControl(const QString& participantName, std::function<void(bool)> done) {
    auto* dialog = new RemoteControlRequestDialog(participantName);
    return open(dialog, [done](int result) { done(result == QDialog::Accepted); });
}

IPrompts::Ticket DialogPrompts::askBecomePresenter(bool withRemoteControl, std::function<void(bool)> done) {
    auto* dialog = new BecomePresenterRequestDialog(withRemoteControl);
    dialog->setApplicationSelectionSlot(m_selection);
    return open(dialog, [this, done](int result) {
        const bool accepted = result == QDialog::Accepted;
        if (accepted)
            showProgress();
        done(accepted);
    });
}

void DialogPrompts::showProgress() {
    if (!m_progress)
        m_progress = new PresenterSwitchProgressDialog();
    m_progress->show();
    m_progress->activateWindow();
    DialogPlacement::centerWidgetOnScreen(m_progress);
}

PresenterSwitchProgressDialog* DialogPrompts::progressDialog() const { return m_progress.data(); }

void DialogPrompts::presenterSwitchEnded() {
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
}

IPrompts::Ticket DialogPrompts::askOrganizerSwitch(std::function<void(int, int)> done) {
    auto* dialog = new OrganizerSwitchRequestDialog(m_candidates ? m_candidates()
                                                                 : QList<OrganizerSwitchRequestDialog::Candidate>());
    return open(dialog, [dialog, done](int result) {
        if (result != QDialog::Accepted) {
            done(StayInSession, 0);
            return;
        }
        if (dialog->choice() == OrganizerSwitchRequestDialog::EndForAll)
            done(EndForAll, 0);
        else
            done(HandOver, dialog->selectedParticipantId());
    });
}

IPrompts::Ticket DialogPrompts::askConnectionFailure(const ProxySettings& current,
                                                     std::function<void(bool, ProxySettings)> done) {
    auto* dialog = new ConnectionFailureNotificationDialog(m_site);
    dialog->proxyAddressEdit()->setText(current.host);
    dialog->proxyPortEdit()->setText(current.port);
    dialog->selectProxyType(current.type);
    DialogPlacement::centerWidgetOnScreen(dialog);
    return open(dialog, [dialog, done](int result) {
        ProxySettings settings{dialog->proxyAddressEdit()->text(), dialog->proxyPortEdit()->text(),
                               dialog->proxyType()};
        done(result == QDialog::Accepted, settings);
    });
}

IPrompts::Ticket DialogPrompts::askFreeAccount(std::function<void(bool)> done) {
    auto* dialog = new StartFreeAccountSessionDialog();
    DialogPlacement::centerWidgetOnScreen(dialog);
    return open(dialog, [done](int result) { done(result == QDialog::Accepted); });
}

IPrompts::Ticket DialogPrompts::showSessionEnd(std::function<void()> done) {
    auto* dialog = new SessionEndNotificationDialog(m_site);
    DialogPlacement::centerWidgetOnScreen(dialog);
    return open(dialog, [done](int) { done(); });
}

IPrompts::Ticket DialogPrompts::askQuitSession(std::function<void(bool)> done) {
    return forwarded(m_fallback.askQuitSession(std::move(done)));
}

IPrompts::Ticket DialogPrompts::askUpdate(const QString& version, std::function<void(bool)> done) {
    return forwarded(m_fallback.askUpdate(version, std::move(done)));
}

IPrompts::Ticket DialogPrompts::showMessage(const QString& text, int buttons, bool warning,
                                            std::function<void(int)> done) {
    return forwarded(m_fallback.showMessage(text, buttons, warning, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askOpenWebAddress(const QString& address, std::function<void(bool)> done) {
    return forwarded(m_fallback.askOpenWebAddress(address, std::move(done)));
}

IPrompts::Ticket DialogPrompts::showWebAddress(const QString& address, std::function<void()> done) {
    return forwarded(m_fallback.showWebAddress(address, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                                             std::function<void(QStringList)> done) {
    return forwarded(m_fallback.askOpenFiles(caption, folder, filter, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askColor(int rgb, std::function<void(bool, int)> done) {
    return forwarded(m_fallback.askColor(rgb, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files,
                                               const QString& folder, std::function<void(bool, QString, bool)> done) {
    return forwarded(m_fallback.askFileRequest(participantName, files, folder, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askText(const QString& label, const QString& initial,
                                        std::function<void(bool, QString)> done) {
    return forwarded(m_fallback.askText(label, initial, std::move(done)));
}

IPrompts::Ticket DialogPrompts::askFolder(const QString& caption, std::function<void(const QString&)> done) {
    return forwarded(m_fallback.askFolder(caption, std::move(done)));
}

void DialogPrompts::withdraw(Ticket ticket) {
    auto fallback = m_forwarded.find(ticket);
    if (fallback != m_forwarded.end()) {
        const Ticket inner = fallback->second;
        m_forwarded.erase(fallback);
        m_fallback.withdraw(inner);
        return;
    }
    auto found = m_open.find(ticket);
    if (found == m_open.end())
        return;
    QPointer<QDialog> dialog = found->second;
    m_open.erase(found);
    if (dialog)
        dialog->reject(); // closed as refused; the callback is gone already
}

void DialogPrompts::withdrawAll() {
    std::map<Ticket, QPointer<QDialog>> open;
    open.swap(m_open);
    for (auto& [ticket, dialog] : open)
        if (dialog)
            dialog->reject();
    m_forwarded.clear();
    m_fallback.withdrawAll();
}

} // namespace velmio
