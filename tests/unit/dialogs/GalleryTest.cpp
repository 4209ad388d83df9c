// Writes pictures of the busy popup over the main window and of every dialog, styled as in
// the program, into gallery/ of the build folder.

#include "app/core/ui/IPrompts.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/widgets/BusySpinner.h"
#include "app/widgets/QCustomLineEdit.h"

#include "DialogTestSupport.h"
#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/GalleryChecks.h"
#include "tests/support/StyledTest.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

using namespace velmio;
using namespace velmio::test;

namespace {

QImage shot(QWidget* widget) {
    widget->show();
    QApplication::processEvents();
    return widget->grab().toImage();
}

class DialogGallery : public StyledTest {};

// The application-selection widget stands in for the real one here.
QWidget* placeholderSelection(QWidget* container) {
    auto* widget = new QWidget(container);
    widget->resize(250, 300);
    widget->setAutoFillBackground(true);
    auto* title = new QLabel(QStringLiteral("Application Selection"), widget);
    title->setGeometry(0, 0, 250, 23);
    auto* list = new QListWidget(widget);
    list->setGeometry(5, 28, 240, 265);
    for (const char* name : {"Desktop", "Taskbar and system area", "Text editor", "Web browser", "Terminal"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(name), list);
        item->setCheckState(Qt::Checked);
    }
    return widget;
}

} // namespace

TEST_F(DialogGallery, BusyPopupOverTheMainWindow) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* join = new JoinSessionPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core)});
    window.show();
    join->button()->click();
    QApplication::processEvents();

    WaitingDialog popup(&window);
    popup.setDelayMs(0);
    popup.setToolbarHooks([&window] { window.disableToolbarButtons(); }, [&window] { window.enableToolbarButtons(); });
    popup.beginBusy(QStringLiteral("Processing..."));
    for (int i = 0; i < 20 && !popup.isVisible(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(popup.isVisible());
    popup.spinner()->advance();

    const QImage main = window.grab().toImage();
    const QImage frame = popup.grab().toImage();
    const QPoint at = popup.pos() - window.mapToGlobal(QPoint(0, 0));
    for (bool cover : {false, true}) {
        QImage picture = main.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&picture);
        if (cover)
            painter.fillRect(picture.rect(), QColor(0, 0, 0, 128)); // as a compositing desktop shows it
        painter.drawImage(at * picture.devicePixelRatio(), frame);
        painter.end();
        saveGalleryPicture(picture, cover ? QStringLiteral("dialog_busy_popup_cover.png")
                                          : QStringLiteral("dialog_busy_popup.png"));
    }
    saveGalleryPicture(frame, QStringLiteral("dialog_busy_popup_alone.png"));
    popup.endBusy();
}

TEST_F(DialogGallery, RequestDialogs) {
    ScopedWorkArea area(QRect(0, 0, 1280, 1000));
    {
        BecomePresenterRequestDialog dialog(true);
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_become_presenter.png"));
        ApplicationSelectionSlot slot;
        slot.lend = [](QWidget* container) { return placeholderSelection(container); };
        slot.titleHeight = [] { return 23; };
        dialog.setApplicationSelectionSlot(slot);
        dialog.applicationSelectionButton()->click();
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_become_presenter_expanded.png"));
    }
    {
        const QList<OrganizerSwitchRequestDialog::Candidate> candidates = {{5, QStringLiteral("Pia"), true, false},
                                                                           {6, QStringLiteral("Olaf"), false, true},
                                                                           {8, QStringLiteral("Uma"), false, true}};
        OrganizerSwitchRequestDialog dialog(candidates, false);
        dialog.participantList()->setCurrentRow(1);
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_organizer_switch.png"));
        // The organizer presents: leaving ends the session for all, and the dialog says so.
        OrganizerSwitchRequestDialog presenting(candidates, true);
        presenting.participantList()->setCurrentRow(1);
        saveCheckedPicture(&presenting, shot(&presenting), QStringLiteral("dialog_organizer_switch_presenting.png"));
    }
    {
        PresenterSwitchProgressDialog dialog;
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_presenter_switch_progress.png"));
    }
    {
        RemoteControlRequestDialog dialog(QStringLiteral("<b>Boss</b>"));
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_remote_control.png"));
    }
}

TEST_F(DialogGallery, ConnectionAndSessionEndDialogs) {
    {
        ConnectionFailureNotificationDialog dialog(QStringLiteral("https://www.example"));
        dialog.proxyAddressEdit()->setText(QStringLiteral("proxy.example"));
        dialog.proxyPortEdit()->setText(QStringLiteral("3128"));
        dialog.selectProxyType(4);
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_connection_failure.png"));
        // A join that failed on the proxy says why first.
        dialog.selectProxyType(1);
        dialog.setProxyFailure(IPrompts::ProxyRefused);
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_connection_failure_proxy_refused.png"));
        dialog.setProxyFailure(IPrompts::ProxyUnreachable);
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_connection_failure_proxy_unreachable.png"));
    }
    {
        ProxyAuthenticationRequestDialog dialog(nullptr, QStringLiteral("proxy.example : 3128"), 1, true);
        dialog.userNameEdit()->setText(QStringLiteral("jo"));
        dialog.passwordEdit()->setText(QStringLiteral("secret"));
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_proxy_authentication.png"));
        ProxyAuthenticationRequestDialog socks(nullptr, QStringLiteral("socks.example : 1080"), 2, false);
        saveCheckedPicture(&socks, shot(&socks), QStringLiteral("dialog_proxy_authentication_socks4.png"));
    }
    {
        SessionPasswordRequestDialog dialog(QStringLiteral("123-456-789"));
        dialog.passwordEdit()->setText(QStringLiteral("secret"));
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_session_password.png"));
    }
    {
        SessionEndNotificationDialog dialog(QStringLiteral("https://www.example"));
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_session_end.png"));
    }
    {
        StartFreeAccountSessionDialog dialog;
        saveCheckedPicture(&dialog, shot(&dialog), QStringLiteral("dialog_free_account.png"));
    }
}
