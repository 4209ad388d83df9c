#include "StandardDialogPrompts.h"

#include "app/core/session/SessionErrorTexts.h"
#include "app/dialogs/FileDialog.h"
#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/ProgramMessageBox.h"
#include "app/dialogs/UrlPushOpenDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace velmio {

namespace {

// A form dialog with OK and Cancel.
QDialog* formDialog(const QString& title, QFormLayout*& form) {
    auto* dialog = new QDialog;
    dialog->setWindowTitle(title);
    form = new QFormLayout(dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog;
}

// A message box of the program's own, titled with the product name.
QMessageBox* messageBox(const QString& text, QMessageBox::StandardButtons buttons, bool warning = false,
                        QWidget* parent = nullptr) {
    return ProgramMessageBox::create(warning ? ProgramMessageBox::Sign::Warning : ProgramMessageBox::Sign::Information,
                                     SessionErrorTexts::productName(), text, buttons, parent);
}

QLineEdit* addField(QDialog* dialog, QFormLayout* form, const QString& label, const QString& text = QString(),
                    bool secret = false) {
    auto* edit = new QLineEdit(text, dialog);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    form->insertRow(form->rowCount() - 1, label, edit);
    return edit;
}

} // namespace

IPrompts::Ticket StandardDialogPrompts::open(QDialog* dialog, std::function<void(int)> onFinished) {
    Ticket ticket = m_next++;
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

IPrompts::Ticket StandardDialogPrompts::yesNo(const QString& text, std::function<void(bool)> done) {
    QMessageBox* box = messageBox(text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return open(box, [done](int result) { done(result == QMessageBox::Yes); });
}

IPrompts::Ticket StandardDialogPrompts::askSessionPassword(const QString& sessionId,
                                                           std::function<void(bool, QString)> done) {
    QFormLayout* form = nullptr;
    QDialog* dialog = formDialog(SessionErrorTexts::productName(), form);
    QLineEdit* password = addField(dialog, form, tr("Password of session %1:").arg(sessionId), QString(), true);
    return open(dialog, [done, password](int result) { done(result == QDialog::Accepted, password->text()); });
}

IPrompts::Ticket StandardDialogPrompts::askProxyCredentials(const QString& title, int, bool askDomain,
                                                            std::function<void(bool, Credentials)> done) {
    QFormLayout* form = nullptr;
    QDialog* dialog = formDialog(title, form);
    QLineEdit* user = addField(dialog, form, tr("User name:"));
    QLineEdit* password = addField(dialog, form, tr("Password:"), QString(), true);
    QLineEdit* domain = askDomain ? addField(dialog, form, tr("Domain:")) : nullptr;
    return open(dialog, [done, user, password, domain](int result) {
        Credentials answer{user->text(), password->text(), domain ? domain->text() : QString()};
        done(result == QDialog::Accepted, answer);
    });
}

IPrompts::Ticket StandardDialogPrompts::askRemoteControl(const QString& name, std::function<void(bool)> done) {
    return yesNo(tr("%1 asks to control your keyboard and mouse. Allow it?").arg(name), std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::askBecomePresenter(bool withRemoteControl, std::function<void(bool)> done) {
    return yesNo(withRemoteControl ? tr("You are asked to become the presenter and give remote control. Accept?")
                                   : tr("You are asked to become the presenter. Accept?"),
                 std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::askOrganizerSwitch(std::function<void(int, int)> done) {
    QMessageBox* box = messageBox(tr("End the session for all participants?"), QMessageBox::Yes | QMessageBox::No);
    return open(box, [done](int result) { done(result == QMessageBox::Yes ? EndForAll : StayInSession, 0); });
}

IPrompts::Ticket StandardDialogPrompts::askConnectionFailure(const ProxySettings& current,
                                                             std::function<void(bool, ProxySettings)> done) {
    QFormLayout* form = nullptr;
    QDialog* dialog = formDialog(SessionErrorTexts::productName(), form);
    auto* type = new QComboBox(dialog);
    // Rows: No Proxy, HTTP, HTTPS, SOCKS4, SOCKS5.
    type->addItem(tr("No Proxy"));
    for (const char* name : {"HTTP", "HTTPS", "SOCKS4", "SOCKS5"})
        type->addItem(QString::fromLatin1(name));
    type->setCurrentIndex(SessionErrorTexts::rowOfProxyType(current.type));
    form->insertRow(0, tr("Proxy type:"), type);
    QLineEdit* host = addField(dialog, form, tr("Proxy host:"), current.host);
    QLineEdit* port = addField(dialog, form, tr("Proxy port:"), current.port);
    return open(dialog, [done, type, host, port](int result) {
        ProxySettings settings{host->text(), port->text(), SessionErrorTexts::proxyTypeOfRow(type->currentIndex())};
        done(result == QDialog::Accepted, settings);
    });
}

IPrompts::Ticket StandardDialogPrompts::askFreeAccount(std::function<void(bool)> done) {
    return yesNo(tr("Continue without your own account?"), std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::askQuitSession(std::function<void(bool)> done) {
    return yesNo(tr("Are you sure you want to quit the session?"), std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::askUpdate(const QString& version, std::function<void(bool)> done) {
    return yesNo(tr("Version %1 is available. Download it now?").arg(version), std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::showSessionEnd(std::function<void()> done) {
    QMessageBox* box = messageBox(tr("The session has ended."), QMessageBox::Ok);
    return open(box, [done](int) { done(); });
}

IPrompts::Ticket StandardDialogPrompts::showMessage(const QString& text, int buttons, bool warning,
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

IPrompts::Ticket StandardDialogPrompts::pushDialog(const QString& address, bool openable,
                                                   std::function<void(bool)> done) {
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
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return ticket;
}

IPrompts::Ticket StandardDialogPrompts::askOpenWebAddress(const QString& address, std::function<void(bool)> done) {
    return pushDialog(address, true, std::move(done));
}

IPrompts::Ticket StandardDialogPrompts::showWebAddress(const QString& address, std::function<void()> done) {
    return pushDialog(address, false, [done](bool) { done(); });
}

IPrompts::Ticket StandardDialogPrompts::askText(const QString& label, const QString& initial,
                                                std::function<void(bool, QString)> done) {
    auto* dialog = new QInputDialog();
    dialog->setWindowTitle(SessionErrorTexts::productName());
    dialog->setLabelText(label);
    dialog->setTextValue(initial);
    dialog->setWindowOpacity(0.99);
    return open(dialog, [done, dialog](int result) { done(result == QDialog::Accepted, dialog->textValue()); });
}

IPrompts::Ticket StandardDialogPrompts::askFolder(const QString& caption, std::function<void(const QString&)> done) {
    auto* dialog = new FileDialog(nullptr, caption);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return open(dialog, [dialog, done](int result) {
        const QStringList chosen = dialog->selectedFiles();
        done(result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString());
    });
}

void StandardDialogPrompts::withdraw(Ticket ticket) {
    auto found = m_open.find(ticket);
    if (found == m_open.end())
        return;
    QPointer<QDialog> dialog = found->second;
    m_open.erase(found);
    if (dialog)
        dialog->close();
}

void StandardDialogPrompts::withdrawAll() {
    std::map<Ticket, QPointer<QDialog>> open;
    open.swap(m_open);
    for (auto& [ticket, dialog] : open)
        if (dialog)
            dialog->close();
}

IPrompts::Ticket StandardDialogPrompts::askOpenFiles(const QString& caption, const QString& folder,
                                                     const QString& filter, std::function<void(QStringList)> done) {
    auto* dialog = new FileDialog(nullptr, caption, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return open(dialog, [done, dialog](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
}

IPrompts::Ticket StandardDialogPrompts::askColor(int rgb, std::function<void(bool, int)> done) {
    auto* dialog = new QColorDialog(QColor(QRgb(0xff000000u | static_cast<unsigned>(rgb & 0xffffff))));
    return open(dialog, [done, dialog, rgb](int result) {
        if (result != QDialog::Accepted) {
            done(false, rgb);
            return;
        }
        done(true, static_cast<int>(dialog->selectedColor().rgb() & 0xffffff));
    });
}

IPrompts::Ticket StandardDialogPrompts::askFileRequest(const QString& participantName,
                                                       const Array<FileRequestInfo>& files, const QString& folder,
                                                       std::function<void(bool, QString, bool)> done) {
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

} // namespace velmio
