// Every window the program shows besides the main window fits every language of its list:
// each dialog, settings page, busy popup and tray notice is built in the state a user sees
// it in, then each language is chosen in turn and no label, button, check box or group
// title may cut its text; in a language written from right to left every control stands
// mirrored. A text made before it is shown (a notice, a busy text, an error line) is made
// again in each language, as the program makes it.

#include "app/core/update/DownloadUpdatesThread.h"
#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"
#include "app/dialogs/SessionSettingsWidget.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/SettingsWidget.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/dialogs/UpdateDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "app/tray/PopupFrame.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/TextHelpers.h"
#include "resources/StyleSheet.h"

#include "DialogTestSupport.h"
#include "SettingsDialogsTestSupport.h"
#include "tests/support/Mirroring.h"
#include "tests/support/TextFit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

using namespace velmio;
using namespace velmio::test;

namespace {

// Collects "code: widget: text" for each cut text of each language, and "code: control: ..."
// for each control that a language written from right to left leaves where left to right
// has it; one line each.
class CutLog {
public:
    void check(const QString& code, QWidget* root) {
        for (QString line : cutTexts(root) + unmirroredControls(root))
            m_lines << code + QLatin1String(": ") + line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }
    std::string text() {
        m_lines.removeDuplicates();
        return m_lines.join(QLatin1Char('\n')).toStdString();
    }

private:
    QStringList m_lines;
};

// The program's style sheet, as the program runs with it.
class AppliedStyleSheet {
protected:
    AppliedStyleSheet() { qApp->setStyleSheet(applicationStyleSheet()); }
    ~AppliedStyleSheet() { qApp->setStyleSheet(QString()); }
};

struct DialogCase {
    const char* name;
    std::function<QWidget*(FakeDialogServices&)> make;
    // Makes again, in the language just chosen, what the program makes before it shows it.
    std::function<void(QWidget*)> inEachLanguage;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class DialogTextFit : public ::testing::TestWithParam<DialogCase>, protected AppliedStyleSheet {
protected:
    ScopedWorkArea area{QRect(0, 0, 1280, 1000)};
    PrivateHome home;
    FakeDialogServices services{home.path()};
};

TEST_P(DialogTextFit, NoTextIsCutInAnyLanguage) {
    const DialogCase& c = GetParam();
    std::unique_ptr<QWidget> dialog(c.make(services));
    dialog->show();
    QApplication::processEvents();
    CutLog cut;
    forEachLanguage([&](const QString& code) {
        if (c.inEachLanguage)
            c.inEachLanguage(dialog.get());
        QApplication::processEvents();
        cut.check(code, dialog.get());
    });
    EXPECT_EQ(cut.text(), "") << c.name;
}

const QList<OrganizerSwitchRequestDialog::Candidate> kCandidates = {{2, QStringLiteral("Ann"), true, true},
                                                                    {3, QStringLiteral("Bob"), false, true}};

QByteArray loungeXml() {
    auto hex = [](const char* text) { return QString::fromLatin1(qStringToHex(QString::fromLatin1(text)).c_str()); };
    return QStringLiteral("<session><topic>%1</topic><organizer>%2</organizer><duration>90</duration>"
                          "<start_local_time>20110804143000</start_local_time><key>123456789</key>"
                          "<include_call_info>yes</include_call_info></session>")
        .arg(hex("Review"), hex("Bob"))
        .toUtf8();
}

// A sender whose name is 24 letters long, offering three files.
FileTransferRqDialog* fileRequest(FakeDialogServices&) {
    auto* dialog = new FileTransferRqDialog;
    Array<FileRequestInfo> files;
    for (const char* name : {"report.pdf", "figures.xlsx", "minutes.txt"}) {
        FileRequestInfo file;
        file.name = QString::fromLatin1(name);
        file.size = 1500000;
        files.add(file);
    }
    dialog->setRequest(7, QStringLiteral("Konstantina Papadimitriou"), files);
    return dialog;
}

UrlPushOpenDialog* pushedAddress(bool openable) {
    auto* dialog = new UrlPushOpenDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    dialog->setProductName(QStringLiteral("Velmio"));
    dialog->setUrl(openable ? QStringLiteral("https://www.example.org/agenda/2026/review-of-the-quarter.html")
                            : QStringLiteral("file:///home/konstantina/agenda.txt"),
                   openable);
    return dialog;
}

AccountRegistrationDialog* signUp(FakeDialogServices& services) {
    auto* dialog = new AccountRegistrationDialog(services);
    dialog->showDialog();
    return dialog;
}

// The sign-up form with the longest of its error lines.
void signUpError(QWidget* widget) {
    auto* dialog = static_cast<AccountRegistrationDialog*>(widget);
    dialog->m_lineFirstName->setText(QStringLiteral("Ann"));
    dialog->m_lineLastName->setText(QStringLiteral("Lee"));
    dialog->m_lineEmail->setText(QStringLiteral("ann@example"));
    dialog->m_btnOk->click();
}

void busyText(QWidget* widget, const char* context, const char* source) {
    auto* popup = static_cast<WaitingDialog*>(widget);
    popup->onBusyText(QCoreApplication::translate(context, source));
}

const DialogCase kDialogs[] = {
    {"SignUp", signUp, {}},
    {"SignUpError", signUp, signUpError},
    {"BecomePresenter", [](FakeDialogServices&) { return new BecomePresenterRequestDialog(false); }, {}},
    {"BecomePresenterWithControl", [](FakeDialogServices&) { return new BecomePresenterRequestDialog(true); }, {}},
    {"ConnectionFailure",
     [](FakeDialogServices&) {
         return new ConnectionFailureNotificationDialog(QStringLiteral("https://www.velmio.example"));
     },
     {}},
    {"About", [](FakeDialogServices& s) { return new JUXInfoDialog(s); }, {}},
    {"OrganizerSwitch", [](FakeDialogServices&) { return new OrganizerSwitchRequestDialog(kCandidates, false); }, {}},
    {"OrganizerSwitchPresenting",
     [](FakeDialogServices&) { return new OrganizerSwitchRequestDialog(kCandidates, true); },
     {}},
    {"PresenterSwitchProgress", [](FakeDialogServices&) { return new PresenterSwitchProgressDialog(); }, {}},
    {"ProxyCredentials",
     [](FakeDialogServices&) {
         return new ProxyAuthenticationRequestDialog(nullptr, QStringLiteral("proxy.example : 8080"), 1, true);
     },
     {}},
    {"ProxyCredentialsSocks",
     [](FakeDialogServices&) {
         return new ProxyAuthenticationRequestDialog(nullptr, QStringLiteral("socks.example : 1080"), 3, false);
     },
     {}},
    {"RemoteControlRequest",
     [](FakeDialogServices&) { return new RemoteControlRequestDialog(QStringLiteral("Ann")); },
     {}},
    {"SessionEnd",
     [](FakeDialogServices&) { return new SessionEndNotificationDialog(QStringLiteral("https://www.velmio.example")); },
     {}},
    {"SessionPassword",
     [](FakeDialogServices&) { return new SessionPasswordRequestDialog(QStringLiteral("123-456-789")); },
     {}},
    {"FreeAccount", [](FakeDialogServices&) { return new StartFreeAccountSessionDialog(); }, {}},
    {"FileRequestFromALongName", fileRequest, {}},
    {"PushedAddress", [](FakeDialogServices&) { return pushedAddress(true); }, {}},
    {"PushedAddressNotOpened", [](FakeDialogServices&) { return pushedAddress(false); }, {}},
    {"WaitingLounge",
     [](FakeDialogServices& s) {
         auto* dialog = new WaitingLoungeDialog(s);
         dialog->setSessionInfoXml(loungeXml());
         dialog->setSessionInfo();
         return dialog;
     },
     {}},
    {"BusyTestingConnection", [](FakeDialogServices&) { return new WaitingDialog(nullptr); }, {}},
    {"BusyExiting", [](FakeDialogServices&) { return new WaitingDialog(nullptr); },
     [](QWidget* w) { busyText(w, "AppExitThread", "Exiting..."); }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTextFit, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateTextFit : public ::testing::Test, protected AppliedStyleSheet {
protected:
    PrivateHome home;
    FakeDialogServices services{home.path()};
};

TEST_F(UpdateTextFit, NoTextIsCutInAnyLanguage) {
    // An address nobody answers keeps the download waiting while the languages change.
    QTemporaryDir root;
    UpdateInfo info;
    info.url = String("http://127.0.0.1:9/velmio-setup.run");
    info.localFile = String("velmio-setup.run");
    QPointer<UpdateDialog> dialog = new UpdateDialog(services, info, nullptr, [&](DownloadUpdatesThread& thread) {
        thread.setTemporaryRoot(root.path());
        thread.setIdleTimeoutMs(60000);
    });
    dialog->onUpdateProgressRange(40000000);
    dialog->onUpdateProgress(30000000);
    CutLog cut;
    forEachLanguage([&](const QString& code) {
        ASSERT_FALSE(dialog.isNull());
        cut.check(code, dialog.data());
    });
    EXPECT_EQ(cut.text(), "");
    delete dialog.data();
}

// The notices the tray's popup shows: (context, text, what stands for a name).
struct Notice {
    const char* context;
    const char* text;
    const char* placeholder;
};

const Notice kNotices[] = {
    {"velmio::JUXTray", "Session will expire in\n10 minutes.", nullptr},
    {"velmio::JUXTray", "Session will expire in\none minute.", nullptr},
    {"velmio::JUXTray", "Connection with the server has been lost. Trying to restore it.", nullptr},
    {"SessionEventHandlers", "Unable to connect to the <app_name> server.", "<app_name>"},
    {"SessionEventHandlers", "Failed to join the session.\nUnable to communicate with the server.", nullptr},
    {"SessionEventHandlers", "Session ended.\nYou have been disconnected by the presenter.", nullptr},
    {"SessionEventHandlers", "Session started.\nCurrently recording the session.", nullptr},
    {"RemoteControlEventHandlers", "You have remote keyboard and mouse control.", nullptr},
    {"RemoteControlEventHandlers", "Remote keyboard and mouse control has been disabled.", nullptr},
    {"RemoteControlEventHandlers", "Remote keyboard and mouse control has been denied.", nullptr},
    {"RemoteControlEventHandlers", "The participant refused to give you remote control.", nullptr},
    {"RemoteControlEventHandlers",
     "<viewer_name>\nhas remote control.\nPress Ctrl + F12 to regain keyboard and mouse control.", "<viewer_name>"},
    {"ParticipantEventHandlers", "You are the new session organizer.", nullptr},
    {"ParticipantEventHandlers", "The participant refused to become the presenter.", nullptr},
    {"ParticipantEventHandlers", "The participant has joined the session.", nullptr},
    {"ParticipantEventHandlers", "<viewer_name>\nhas joined the session.", "<viewer_name>"},
    {"ParticipantEventHandlers", "<viewer_name>\nhas left the session.", "<viewer_name>"},
    {"ParticipantEventHandlers", "<presenter_name>\nis now the presenter", "<presenter_name>"},
    {"ParticipantEventHandlers", "<screen_name> refused to become the presenter.", "<screen_name>"},
};

class NoticeTextFit : public ::testing::Test, protected AppliedStyleSheet {};

TEST_F(NoticeTextFit, EveryNoticeFitsThePopupInAnyLanguage) {
    PopupFrame popup(nullptr, Qt::Window);
    popup.setTitle(QStringLiteral("Velmio"));
    popup.show();
    CutLog cut;
    forEachLanguage([&](const QString& code) {
        for (const Notice& notice : kNotices) {
            QString text = QCoreApplication::translate(notice.context, notice.text);
            if (notice.placeholder)
                text.replace(QLatin1String(notice.placeholder),
                             QLatin1String(qstrcmp(notice.placeholder, "<app_name>") == 0 ? "Velmio" : "Bob"));
            popup.setMessage(text);
            cut.check(code, &popup);
        }
    });
    EXPECT_EQ(cut.text(), "");
}

// The settings pages in the main window, every tab of each.
struct SettingsPage {
    const char* name;
    int mode;
    bool presenter;
};

void PrintTo(const SettingsPage& page, std::ostream* out) { *out << page.name; }

class SettingsTextFit : public ::testing::TestWithParam<SettingsPage>, protected AppliedStyleSheet {};

TEST_P(SettingsTextFit, NoTextIsCutInAnyLanguage) {
    const SettingsPage& page = GetParam();
    PrivateHome home;
    FakeDialogServices services{home.path()};
    services.composition = true; // shows the switch that is hidden on X11 too
    services.presenter = services.organizer = page.presenter;
    services.viewer = page.mode != 0 && !page.presenter;
    services.participants = {1, 2};
    ModePanelCore core;
    core.mode = page.mode;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* settings = new SettingsPanel(window, core, services);
    auto* presenter = new SessionSettingsPanel(window, core, services);
    auto* viewer = new SettingsPanelViewer(window, core, services);
    window.initPanels({settings, presenter, viewer, new ControlbarPanel(window, core)});
    window.show();
    QWidget* widget = nullptr;
    if (page.mode == 0) {
        settings->open();
        widget = settings->settingsWidget();
    } else if (page.presenter) {
        presenter->open();
        widget = presenter->sessionWidget();
    } else {
        viewer->open();
        widget = viewer->viewerWidget();
    }
    ASSERT_NE(widget, nullptr);
    QTabWidget* tabs = widget->findChild<QTabWidget*>();
    CutLog cut;
    auto everyTab = [&](const QString& code) {
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            cut.check(code, widget);
        }
    };
    forEachLanguage(everyTab);
    forEachSwitchedOffLanguage(everyTab);
    EXPECT_EQ(cut.text(), "") << page.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsTextFit,
                         ::testing::Values(SettingsPage{"OutsideASession", 0, false},
                                           SettingsPage{"Presenter", 1, true}, SettingsPage{"Viewer", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
