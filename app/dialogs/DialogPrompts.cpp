#include "app/dialogs/DialogPrompts.h"

#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/FileDialog.h"
#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProgramMessageBox.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/widgets/DialogPlacement.h"
#include "app/widgets/QCustomLineEdit.h"

#include <QColorDialog>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>

namespace velmio {

namespace {

// A message box of the program's own, titled with the product name.
QMessageBox* messageBox(const QString& text, QMessageBox::StandardButtons buttons, bool warning = false,
                        QWidget* parent = nullptr) {
    return ProgramMessageBox::create(warning ? ProgramMessageBox::Sign::Warning : ProgramMessageBox::Sign::Information,
                                     SessionErrorTexts::productName(), text, buttons, parent);
}

// Calls back when the watched window has gone full screen (it watches through the
// application: the window is only read).
class FullScreenWatch : public QObject {
public:
    FullScreenWatch(const QWidget* window, std::function<void()> entered)
        : m_window(window), m_entered(std::move(entered)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isFullScreen())
            m_entered();
        return false;
    }

private:
    const QWidget* m_window;
    std::function<void()> m_entered;
};

} // namespace

DialogPrompts::~DialogPrompts() {
    setFullScreenWindow(nullptr);
    withdrawAll();
    delete m_progress.data();
}

void DialogPrompts::setFullScreenWindow(const QWidget* window) {
    m_fullScreenWatch.reset();
    m_fullScreenWindow = window;
    if (window)
        m_fullScreenWatch = std::make_unique<FullScreenWatch>(window, [this] { keepAboveFullScreen(); });
}

bool DialogPrompts::isFullScreenShown() const {
    return m_fullScreenWindow && m_fullScreenWindow->isVisible() && m_fullScreenWindow->isFullScreen();
}

void DialogPrompts::present(QDialog* dialog, bool pushed) {
    if (isFullScreenShown()) {
        // A window manager stacks a full-screen window above the windows kept on top (while
        // it or one of its transients has the focus); a transient of it stays above it. Not
        // modal: the question must not block the window it stands over.
        dialog->setWindowModality(Qt::NonModal);
        dialog->winId();
        dialog->windowHandle()->setTransientParent(m_fullScreenWindow->windowHandle());
        dialog->show();
    } else if (pushed) {
        dialog->show();
    } else {
        dialog->open();
    }
    if (pushed) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void DialogPrompts::keepAboveFullScreen() {
    if (!m_fullScreenWindow)
        return;
    QWindow* owner = m_fullScreenWindow->windowHandle();
    for (auto& [ticket, dialog] : m_open) {
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle() ||
            dialog->windowHandle()->transientParent() == owner)
            continue;
        // The window manager reads the owner when the window is mapped: the question is
        // shown again, where it stood.
        const QPoint at = dialog->pos();
        dialog->hide();
        dialog->setWindowModality(Qt::NonModal);
        dialog->windowHandle()->setTransientParent(owner);
        dialog->move(at);
        dialog->show();
        dialog->raise();
    }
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
    present(dialog, false);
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

IPrompts::Ticket DialogPrompts::askOrganizerSwitch(bool presenting, std::function<void(int, int)> done) {
    auto* dialog = new OrganizerSwitchRequestDialog(
        m_candidates ? m_candidates() : QList<OrganizerSwitchRequestDialog::Candidate>(), presenting);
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
    dialog->setProxyFailure(current.failure);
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

IPrompts::Ticket DialogPrompts::yesNo(const QString& text, std::function<void(bool)> done) {
    QMessageBox* box = messageBox(text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return open(box, [done](int result) { done(result == QMessageBox::Yes); });
}

IPrompts::Ticket DialogPrompts::askQuitSession(std::function<void(bool)> done) {
    return yesNo(tr("Are you sure you want to quit the session?"), std::move(done));
}

IPrompts::Ticket DialogPrompts::askUpdate(const QString& version, std::function<void(bool)> done) {
    return yesNo(tr("Version %1 is available. Download it now?").arg(version), std::move(done));
}

IPrompts::Ticket DialogPrompts::showMessage(const QString& text, int buttons, bool warning,
                                            std::function<void(int)> done) {
    QMessageBox::StandardButtons standard;
    if (buttons & Ok)
        standard |= QMessageBox::Ok;
    if (buttons & Cancel)
        standard |= QMessageBox::Cancel;
    if (buttons & Yes)
        standard |= QMessageBox::Yes;
    if (buttons & No)
        standard |= QMessageBox::No;
    if (buttons & Retry)
        standard |= QMessageBox::Retry;
    QMessageBox* box = messageBox(text, standard ? standard : QMessageBox::StandardButtons(QMessageBox::Ok), warning);
    box->setTextFormat(Qt::PlainText);
    if (standard & QMessageBox::Yes)
        box->setDefaultButton(QMessageBox::Yes); // the panels' questions default to Yes
    return open(box, [done](int result) {
        int pressed = Ok;
        switch (result) {
        case QMessageBox::Cancel:
            pressed = Cancel;
            break;
        case QMessageBox::Yes:
            pressed = Yes;
            break;
        case QMessageBox::No:
            pressed = No;
            break;
        case QMessageBox::Retry:
            pressed = Retry;
            break;
        default:
            break;
        }
        done(pressed);
    });
}

IPrompts::Ticket DialogPrompts::pushDialog(const QString& address, bool openable, std::function<void(bool)> done) {
    Ticket ticket = m_next++;
    auto* dialog = new UrlPushOpenDialog();
    dialog->setProductName(SessionErrorTexts::productName());
    dialog->setUrl(address, openable);
    m_open[ticket] = dialog;
    QObject::connect(dialog, &UrlPushOpenDialog::answered, dialog, [this, ticket, done](bool open) {
        if (m_open.erase(ticket) && done)
            done(open);
    });
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    present(dialog, true);
    return ticket;
}

IPrompts::Ticket DialogPrompts::askOpenWebAddress(const QString& address, std::function<void(bool)> done) {
    return pushDialog(address, true, std::move(done));
}

IPrompts::Ticket DialogPrompts::showWebAddress(const QString& address, std::function<void()> done) {
    return pushDialog(address, false, [done](bool) { done(); });
}

IPrompts::Ticket DialogPrompts::askText(const QString& label, const QString& initial,
                                        std::function<void(bool, QString)> done) {
    auto* dialog = new QInputDialog();
    dialog->setWindowTitle(SessionErrorTexts::productName());
    dialog->setLabelText(label);
    dialog->setTextValue(initial);
    dialog->setWindowOpacity(0.99);
    return open(dialog, [done, dialog](int result) { done(result == QDialog::Accepted, dialog->textValue()); });
}

IPrompts::Ticket DialogPrompts::askFolder(const QString& caption, std::function<void(const QString&)> done) {
    auto* dialog = new FileDialog(nullptr, caption);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return open(dialog, [dialog, done](int result) {
        const QStringList chosen = dialog->selectedFiles();
        done(result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString());
    });
}

IPrompts::Ticket DialogPrompts::askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                                             std::function<void(QStringList)> done) {
    auto* dialog = new FileDialog(nullptr, caption, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return open(dialog, [done, dialog](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
}

IPrompts::Ticket DialogPrompts::askColor(int rgb, std::function<void(bool, int)> done) {
    auto* dialog = new QColorDialog(QColor(QRgb(0xff000000u | static_cast<unsigned>(rgb & 0xffffff))));
    return open(dialog, [done, dialog, rgb](int result) {
        if (result != QDialog::Accepted) {
            done(false, rgb);
            return;
        }
        done(true, static_cast<int>(dialog->selectedColor().rgb() & 0xffffff));
    });
}

IPrompts::Ticket DialogPrompts::askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files,
                                               const QString& folder, std::function<void(bool, QString, bool)> done) {
    auto* dialog = new FileTransferRqDialog;
    dialog->setRequest(0, participantName, files);
    dialog->setTargetFolder(folder);
    QPointer<FileTransferRqDialog> guard(dialog);
    dialog->setFolderChooser(
        [guard](const QString& caption, const QString& start, std::function<void(QString)> chosen) {
            auto* chooser = new FileDialog(guard, caption, start);
            chooser->setFileMode(QFileDialog::Directory);
            chooser->setOption(QFileDialog::ShowDirsOnly, true);
            chooser->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(chooser, &QFileDialog::finished, chooser, [chooser, chosen](int result) {
                const QStringList picked = chooser->selectedFiles();
                chosen(result == QDialog::Accepted && !picked.isEmpty() ? picked.first() : QString());
            });
            chooser->open();
        });
    dialog->setQuestion([guard](const QString& text, std::function<void(bool)> answer) {
        QMessageBox* box = messageBox(text, QMessageBox::Yes | QMessageBox::No, true, guard);
        box->setDefaultButton(QMessageBox::Yes);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::finished, box,
                         [answer](int result) { answer(result == QMessageBox::Yes); });
        box->open();
    });
    dialog->setNotice([guard](const QString& text) {
        QMessageBox* box = messageBox(text, QMessageBox::Ok, false, guard);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    return open(dialog, [done, dialog](int result) {
        done(result == QDialog::Accepted, dialog->targetFolder(), dialog->isAlwaysApply());
    });
}

void DialogPrompts::withdraw(Ticket ticket) {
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
}

} // namespace velmio
