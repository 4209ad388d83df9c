// Pictures of the session panels, styled as in the program, into gallery/ of the build
// folder: the presenter's window with tool bar and participant list (3 and 11
// participants), the row menu, a viewer's window, the chat, the remote keyboard and the two
// push dialogs.

#include "app/dialogs/PushUrlDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/ChatWidget.h"
#include "app/panels/InfoDialog.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/QCustomTextEdit.h"
#include "resources/StyleSheet.h"

#include "tests/support/SessionPanelTestSupport.h"

#include <gtest/gtest.h>

#include "foundation/text/ForeignText.h"
#include "tests/support/GalleryChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidget>

using namespace velmio;
using namespace velmio::test;

namespace {

// Two pictures side by side on a desk colour.
QImage sideBySide(const QImage& left, const QImage& right) {
    QImage desk(left.width() + right.width() + 30, qMax(left.height(), right.height()) + 20, QImage::Format_ARGB32);
    desk.fill(QColor(0x5a, 0x6e, 0x82));
    QPainter p(&desk);
    p.drawImage(10, 10, left);
    p.drawImage(left.width() + 20, 10, right);
    return desk;
}

class SessionGallery : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->setStyleSheet(applicationStyleSheet());
        window = std::make_unique<MainWindow>(core, nullptr);
        window->setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        info = new SessionInformationPanel(*window, core);
        chat = new ChatPanel(*window, core);
        keyboard = new RemoteKeyboardPanel(*window, core);
        toolbar = new SessionToolbarPanel(*window, core);
        window->initPanels({info, chat, keyboard, new ControlbarPanel(*window, core), toolbar});
        core.password = QStringLiteral("sun42");
    }
    void TearDown() override {
        window.reset();
        qApp->setStyleSheet(QString());
    }
    void presenterSession(int participants) {
        core.mode = 1;
        core.ownId = 1;
        const char* names[] = {
            "Ann Presenter", "Bob", "Cy <b>bold</b>", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo", "Kim"};
        const QColor colours[] = {QColor(0, 90, 200),   QColor(220, 60, 40), QColor(40, 160, 80),  QColor(200, 140, 0),
                                  QColor(140, 60, 180), QColor(0, 150, 160), QColor(120, 120, 120)};
        for (int i = 0; i < participants; ++i) {
            PanelParticipant& p = core.add(i + 1, QString::fromUtf8(names[i]), i == 0, i == 0);
            p.status = (i * 3) % 10;
            core.colours[p.id] = colours[i % 7];
        }
        if (participants > 1)
            core.find(2)->hasRemoteControl = true;
        window->show();
        window->panel(ControlbarPanel::Id)->open();
        toolbar->onSessionStateChanged();
        toolbar->open();
        info->setMode(0, true);
        info->infoWidget()->setSessionId(QStringLiteral("123456789"));
        info->infoWidget()->setSessionPassword(core.password);
        info->onSessionStateChanged();
        info->infoWidget()->onCheckExpiredTime(280);
    }
    QImage shot() {
        QApplication::processEvents();
        return window->grab().toImage();
    }
    FakeSessionCore core;
    std::unique_ptr<MainWindow> window;
    SessionInformationPanel* info = nullptr;
    ChatPanel* chat = nullptr;
    RemoteKeyboardPanel* keyboard = nullptr;
    SessionToolbarPanel* toolbar = nullptr;
};

} // namespace

TEST_F(SessionGallery, PresenterWithThreeParticipants) {
    presenterSession(3);
    saveGalleryPicture(shot(), QStringLiteral("session_presenter_3.png"));
    // The row menu of the presenter's own row, as it pops up.
    SessionInformationWidget* w = info->infoWidget();
    w->tree()->setCurrentItem(w->findRow(1));
    w->updateRowActions(w->findRow(1));
    QMenu* menu = w->rowMenu();
    menu->adjustSize();
    menu->show();
    QApplication::processEvents();
    saveGalleryPicture(menu->grab().toImage(), QStringLiteral("session_row_menu.png"));
    menu->hide();
    w->populateRemoteControlCombo();
    EXPECT_EQ(w->remoteControlBox()->shownText(), ForeignText::embedded("Bob"));
}

TEST_F(SessionGallery, TheInformationPopUpIsMadeHiddenAndShowsBesideItsButton) {
    presenterSession(2);
    SessionInformationWidget* w = info->infoWidget();
    InfoDialog* box = w->infoDialog();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(w->infoButton()->isVisible()); // this program never offers the button
    EXPECT_EQ(QSize(250, 125), box->size());
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::Popup));
    w->onBtnInfo();
    QApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    // Left of the button and ending at its top, by InfoDialog::placeBeside (whose rule the
    // settings page's test checks case by case); the offscreen platform adds its own frame.
    const QPoint button = w->infoButton()->mapToGlobal(QPoint(0, 0));
    EXPECT_LE((box->pos() - InfoDialog::placeBeside(button, box->size())).manhattanLength(), 4);
    saveGalleryPicture(box->grab().toImage(), QStringLiteral("session_info_popup.png"));
    box->hide();
}

TEST_F(SessionGallery, PresenterWithElevenParticipants) {
    presenterSession(11);
    EXPECT_EQ(info->infoWidget()->tree()->topLevelItemCount(), 11);
    saveGalleryPicture(shot(), QStringLiteral("session_presenter_11.png"));
}

// A presenter of a timed start with a two-way profile hands the role on: the list as the
// former presenter sees it then (no presenter's help, no empty band under the list).
TEST_F(SessionGallery, FormerPresenterAfterASwitch) {
    core.automatic = true;
    core.direction = 1;
    core.password.clear();
    presenterSession(3);
    saveGalleryPicture(shot(), QStringLiteral("session_presenter_timed.png"));
    core.find(1)->isPresenter = false;
    core.find(2)->isPresenter = true;
    core.presenter = false;
    core.viewer = true;
    core.mode = 2;
    window->updateActionButtons();
    info->onSessionStateChanged();
    EXPECT_FALSE(info->infoWidget()->ownBalloon()->isVisible());
    saveGalleryPicture(shot(), QStringLiteral("session_former_presenter.png"));
}

TEST_F(SessionGallery, ViewerAndChat) {
    core.mode = 2;
    core.presenter = false;
    core.viewer = true;
    core.ownId = 2;
    core.add(1, QStringLiteral("Ann Presenter"), true, true);
    core.add(2, QStringLiteral("Bob"));
    core.add(3, QStringLiteral("Cy <b>bold</b>"));
    core.colours[1] = QColor(0, 90, 200);
    core.colours[2] = QColor(220, 60, 40);
    core.colours[3] = QColor(40, 160, 80);
    window->show();
    window->panel(ControlbarPanel::Id)->open();
    toolbar->onSessionStateChanged();
    toolbar->open();
    info->setMode(1, true);
    info->infoWidget()->setSessionId(QStringLiteral("123456789"));
    info->onSessionStateChanged();
    chat->open();
    ChatWidget* c = chat->chatWidget();
    c->appendMessage(QStringLiteral("#0f3d8c"), QStringLiteral("[Ann Presenter] "), QStringLiteral("Welcome!"));
    c->appendMessage(QStringLiteral("#5a1e14"), QStringLiteral("[<b>Cy</b> @Bob] "),
                     QStringLiteral("is <i>this</i> & \"that\" shown as typed?"));
    c->appendMessage(QStringLiteral("javascript:"), QStringLiteral("[Eve] "), QStringLiteral("<script>x</script>"));
    saveCheckedPicture(window.get(), shot(), QStringLiteral("session_viewer_chat.png"));
    c->setGroupChatAllowed(false);
    // The recipient box shortens a long participant name (a name, not a text of the program).
    saveGalleryPicture(c->grab().toImage(), QStringLiteral("chat_group_chat_off.png"));
}

TEST_F(SessionGallery, RemoteKeyboard) {
    core.mode = 2;
    core.presenter = false;
    core.viewer = true;
    core.ownId = 2;
    core.add(1, QStringLiteral("Ann"), true);
    core.add(2, QStringLiteral("Bob")).hasRemoteControl = true;
    window->show();
    window->move(600, 100);
    keyboard->onRemoteControlState(QStringLiteral("w"));
    ASSERT_TRUE(keyboard->isOpen());
    saveGalleryPicture(keyboard->keyboardWidget()->grab().toImage(), QStringLiteral("remote_keyboard_w.png"));
    keyboard->close();
    keyboard->onRemoteControlState(QStringLiteral("l"));
    BalloonTooltip* balloon = keyboard->keyboardWidget()->balloonTooltip();
    ASSERT_NE(balloon, nullptr);
    balloon->showBalloon();
    QApplication::processEvents();
    saveGalleryPicture(sideBySide(shot(), balloon->grab().toImage()), QStringLiteral("remote_keyboard_l_balloon.png"));
}

TEST_F(SessionGallery, PushDialogs) {
    core.mode = 1;
    core.add(1, QStringLiteral("Ann"), true);
    core.add(2, QStringLiteral("Bob"));
    core.add(3, QStringLiteral("Cy"));
    PushUrlDialog push(nullptr, core);
    push.setRecipients(1);
    push.addressEdit()->setText(QStringLiteral("https://www.velmio.test/agenda"));
    push.show();
    QApplication::processEvents();
    const QImage sender = push.grab().toImage();
    auto* ask = new UrlPushOpenDialog();
    ask->setProductName(QStringLiteral("Velmio"));
    ask->setUrl(QStringLiteral("https://www.velmio.test/agenda"), true);
    ask->show();
    auto* shown = new UrlPushOpenDialog();
    shown->setProductName(QStringLiteral("Velmio"));
    shown->setUrl(QStringLiteral("file:///etc/passwd"), false);
    shown->show();
    QApplication::processEvents();
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{&push, ask, shown})
        EXPECT_TRUE(cutTexts(dialog).isEmpty()) << qPrintable(cutTexts(dialog).join(QLatin1String("; ")));
    saveGalleryPicture(sideBySide(sender, sideBySide(ask->grab().toImage(), shown->grab().toImage())),
                       QStringLiteral("url_push_dialogs.png"));
    ask->close();
    shown->close();
}
