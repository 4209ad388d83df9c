// Writes pictures of the settings pages, the about box, the sign-up, update and
// waiting-lounge dialogs, styled as in the program, into gallery/ of the build folder.

#include "SettingsDialogsTestSupport.h"

#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"
#include "app/dialogs/SessionSettingsWidget.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/SettingsWidget.h"
#include "app/dialogs/UpdateDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/TextHelpers.h"
#include "resources/StyleSheet.h"
#include "tests/support/TimeZoneScope.h"

#include "tests/support/GalleryChecks.h"
#include "tests/support/StyledTest.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace velmio;
using namespace velmio::test;

namespace {

QString hex(const QString& text) { return QString::fromLatin1(qStringToHex(text).c_str()); }

class DialogsGalleryD3 : public StyledTest {
protected:
    PrivateHome home;
    FakeDialogServices services{home.path()};
    ModePanelCore core;
};

TEST_F(DialogsGalleryD3, SettingsPages) {
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* settings = new SettingsPanel(window, core, services);
    auto* presenter = new SessionSettingsPanel(window, core, services);
    auto* viewer = new SettingsPanelViewer(window, core, services);
    window.initPanels({settings, presenter, viewer, new ControlbarPanel(window, core)});
    window.show();

    settings->open();
    saveCheckedPicture(settings->settingsWidget(), QStringLiteral("settings_page.png"));
    saveCheckedPicture(&window, QStringLiteral("settings_main_window.png"));
    settings->close();

    core.mode = 1;
    services.presenter = services.organizer = true;
    services.participants = {1, 2};
    presenter->open();
    SessionSettingsWidget* session = presenter->sessionWidget();
    saveCheckedPicture(session, QStringLiteral("settings_presenter_preferences.png"));
    session->m_tabWidget->setCurrentIndex(1);
    saveCheckedPicture(session, QStringLiteral("settings_presenter_features.png"));
    presenter->close();

    core.mode = 2;
    services.presenter = services.organizer = false;
    services.viewer = true;
    viewer->open();
    saveCheckedPicture(viewer->viewerWidget(), QStringLiteral("settings_viewer.png"));
}

TEST_F(DialogsGalleryD3, AboutBox) {
    JUXInfoDialog box(services);
    box.show();
    saveCheckedPicture(&box, QStringLiteral("about_box.png"));
}

TEST_F(DialogsGalleryD3, SignUpWithItsErrorLine) {
    AccountRegistrationDialog dialog(services);
    dialog.showDialog();
    saveCheckedPicture(&dialog, QStringLiteral("signup.png"));
    dialog.m_lineFirstName->setText(QStringLiteral("Ann"));
    dialog.m_lineLastName->setText(QStringLiteral("Lee"));
    dialog.m_lineEmail->setText(QStringLiteral("ann@example"));
    dialog.m_btnOk->click();
    saveCheckedPicture(&dialog, QStringLiteral("signup_error.png"));
}

TEST_F(DialogsGalleryD3, UpdateAtSeventyFivePercent) {
    UpdateInfo info;
    info.url = String("http://127.0.0.1:9/none.run"); // refused at once; the picture is taken first
    info.localFile = String("setup.run");
    auto* dialog = new UpdateDialog(services, info);
    dialog->onUpdateProgressRange(40000000);
    dialog->onUpdateProgress(30000000);
    saveCheckedPicture(dialog, QStringLiteral("update_75.png"));
    QPointer<UpdateDialog> left(dialog);
    dialog->onBtnCancelClicked(); // deletes it later: not later than the services it uses
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete left.data();
}

TEST_F(DialogsGalleryD3, WaitingLounge) {
    TimeZoneScope utc("UTC");
    WaitingLoungeDialog lounge(services);
    auto xml = [](const QString& topic, bool call) {
        return QStringLiteral("<session><topic>%1</topic><organizer>%2</organizer><duration>90</duration>"
                              "<start_local_time>20110804143000 CET</start_local_time><key>123456789</key>"
                              "<include_call_info>%3</include_call_info></session>")
            .arg(hex(topic), hex(QStringLiteral("Bob Example")), call ? QStringLiteral("yes") : QStringLiteral("no"))
            .toUtf8();
    };
    lounge.setSessionInfoXml(xml(QStringLiteral("Quarterly review"), false));
    lounge.refresh();
    lounge.show();
    saveCheckedPicture(&lounge, QStringLiteral("lounge.png"));
    lounge.setSessionInfoXml(xml(QStringLiteral("Quarterly review"), true));
    lounge.refresh();
    saveCheckedPicture(&lounge, QStringLiteral("lounge_call_info.png"));
    lounge.setSessionInfoXml(xml(QStringLiteral("<b>x</b>"), false));
    lounge.refresh();
    saveCheckedPicture(&lounge, QStringLiteral("lounge_topic_as_typed.png"));
    lounge.hide();
}

} // namespace
