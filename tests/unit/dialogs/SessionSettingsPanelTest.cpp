// The in-session settings of presenter and viewer with a fake controller: the features
// sent to the other participants, the pointer switch, the scale that acts only on "Set",
// what is (not) stored, who may open which panel, and the about box's place.

#include "SettingsDialogsTestSupport.h"

#include "app/core/settings/Settings.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"
#include "app/dialogs/SessionSettingsWidget.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "app/widgets/PictureQualitySlider.h"
#include "app/widgets/QCustomComboBox.h"

#include "tests/support/WaitUntil.h"
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velmio;
using namespace velmio::test;

namespace {

class SessionSettingsTest : public ::testing::Test {
protected:
    SessionSettingsTest() {
        core.mode = 1;
        services.presenter = true;
        services.organizer = true;
        services.ownId = 7;
        services.participants = {7, 11, 12};
        window = std::make_unique<MainWindow>(core, nullptr);
        presenterPanel = new SessionSettingsPanel(*window, core, services);
        viewerPanel = new SettingsPanelViewer(*window, core, services);
        window->initPanels({presenterPanel, viewerPanel, new ControlbarPanel(*window, core)});
    }
    SessionSettingsWidget* openPresenter() {
        presenterPanel->open();
        return presenterPanel->sessionWidget();
    }
    void becomeViewer() {
        core.mode = 2;
        services.presenter = false;
        services.organizer = false;
        services.viewer = true;
    }
    static void clickRow(QCustomComboBox* combo, int row) { combo->onItemClicked(combo->listWidget()->item(row)); }

    PrivateHome home;
    FakeDialogServices services{home.path()};
    ModePanelCore core;
    std::unique_ptr<MainWindow> window;
    SessionSettingsPanel* presenterPanel = nullptr;
    SettingsPanelViewer* viewerPanel = nullptr;
};

TEST_F(SessionSettingsTest, FirstChatToggleSendsTheSettingsOnceToEachOtherParticipant) {
    SessionSettingsWidget* w = openPresenter();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(services.sent.empty()); // building and loading send nothing
    QCheckBox* chat = w->featureBox(SessionSettingsWidget::PresenterChat);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->isChecked());
    chat->setChecked(false);

    ASSERT_EQ(services.sent.size(), 2u);
    EXPECT_EQ(services.sent[0].target, 11);
    EXPECT_EQ(services.sent[1].target, 12);
    for (const SentXml& m : services.sent) {
        EXPECT_EQ(m.subtype, 22);
        EXPECT_TRUE(m.xml.startsWith(QStringLiteral("<SessionSettings"))) << m.xml.toStdString();
    }
    EXPECT_FALSE(services.settings.presenterFeatures().chat());
    // The receivers read the same record back.
    XmlNode parsed;
    ASSERT_TRUE(parsed.parse(services.sent[0].xml.toUtf8().constData()));
    SessionSettings received;
    received.fromXml(parsed);
    EXPECT_FALSE(received.presenterFeatures().chat());
    EXPECT_TRUE(received.presenterFeatures().whiteboard());
}

TEST_F(SessionSettingsTest, PointerDrivesTheEngineSwitchAndRecordingTheTray) {
    SessionSettingsWidget* w = openPresenter();
    QCheckBox* pointer = w->featureBox(SessionSettingsWidget::ViewerPointer);
    pointer->setChecked(false);
    pointer->setChecked(true);
    EXPECT_EQ(services.viewerPointers, (QList<bool>{false, true}));
    EXPECT_EQ(services.sent.size(), 4u);
    w->featureBox(SessionSettingsWidget::ViewerRecording)->setChecked(false);
    w->featureBox(SessionSettingsWidget::PresenterRecording)->setChecked(false);
    EXPECT_EQ(services.recordingUpdates, 2);
    EXPECT_FALSE(services.settings.viewerFeatures().recording());
    EXPECT_FALSE(services.settings.presenterFeatures().recording());
}

TEST_F(SessionSettingsTest, ScaleActsOnlyOnSetAndNeverTouchesTheStoredScale) {
    services.configuration().set(Settings::PRESENTER_SCALE, 80);
    SessionSettingsWidget* w = openPresenter();
    clickRow(w->m_comboZoomPercent, 4); // 50 %
    EXPECT_TRUE(services.zoom.isEmpty());
    w->m_btnZoomPercent->click();
    EXPECT_EQ(services.zoom, QList<int>{50});
    EXPECT_EQ(services.configuration().get(Settings::PRESENTER_SCALE), 80);
}

TEST_F(SessionSettingsTest, PreferencesActOnTheSessionOnlyAndLanguageIsNotStored) {
    services.settings.setPictureQuality(1);
    SessionSettingsWidget* w = openPresenter();
    EXPECT_EQ(w->m_sliderQuality->value(), 1);
    EXPECT_EQ(services.pictureQuality, 1);
    w->m_sliderQuality->setValue(4);
    EXPECT_EQ(services.pictureQuality, 4);
    EXPECT_EQ(services.settings.pictureQuality(), 4);

    w->m_chkInstantScreen->setChecked(true);
    EXPECT_EQ(services.instantScreen, QList<bool>{true});
    EXPECT_TRUE(services.settings.profileConfigurationPreferences().instantScreenBuildup());
    w->m_chkCreateConnLog->setChecked(true);
    EXPECT_EQ(services.connectionLog, QList<bool>{true});
    EXPECT_FALSE(services.configuration().get(Settings::CREATE_CONN_LOG));

    clickRow(w->m_comboLanguage, 2);
    EXPECT_EQ(services.languageCalls, QList<int>{2});
    EXPECT_FALSE(services.configuration().contains(Settings::LANGUAGE.path));
}

TEST_F(SessionSettingsTest, ControlsThatCannotWorkHereAreHidden) {
    SessionSettingsWidget* w = openPresenter();
    // No helper service and no composition switch on this system.
    EXPECT_TRUE(w->m_btnEnableService->isHidden());
    EXPECT_TRUE(w->m_chkDisableAero->isHidden());
    // The remaining rows close up under the group's title, in one font.
    const QList<QCheckBox*> rows = {w->m_chkPanelAlwaysOnTop, w->m_chkInstantScreen, w->m_chkShowBalloons,
                                    w->m_chkCreateConnLog};
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->y(), 20 + 20 * i);
        EXPECT_EQ(rows[i]->font().pointSizeF(), rows[0]->font().pointSizeF());
    }
    // The group below closes up too: no empty row between them.
    EXPECT_EQ(w->m_grpZoomPercent->y(), w->m_grpConfiguration->geometry().bottom() + 1 + 9);
}

TEST_F(SessionSettingsTest, PictureQualitySliderLiesFlatWithItsTicksBelow) {
    SessionSettingsWidget* w = openPresenter();
    PictureQualitySlider* slider = w->m_sliderQuality;
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->size(), QSize(150, 30));
    // What is drawn: the slider's groove and ticks run across, not down.
    const QImage picture = slider->grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_GT(drawn.width(), 2 * drawn.height()) << drawn.width() << "x" << drawn.height();
}

TEST_F(SessionSettingsTest, ReloadsOnlyWhenTheControllerReportsNewSettings) {
    SessionSettingsWidget* w = openPresenter();
    services.settings.presenterFeatures().setWhiteboard(false);
    presenterPanel->onSessionStateChanged(); // flag not set: the boxes keep what they show
    EXPECT_TRUE(w->featureBox(SessionSettingsWidget::PresenterWhiteboard)->isChecked());
    services.settingsChanged = true;
    presenterPanel->onSessionStateChanged();
    EXPECT_FALSE(w->featureBox(SessionSettingsWidget::PresenterWhiteboard)->isChecked());
    EXPECT_TRUE(services.sent.empty()); // showing new values is not a change
}

TEST_F(SessionSettingsTest, EachRoleGetsItsOwnPanel) {
    EXPECT_TRUE(presenterPanel->isAllowed());
    EXPECT_FALSE(viewerPanel->isAllowed());
    becomeViewer();
    EXPECT_FALSE(presenterPanel->isAllowed());
    EXPECT_TRUE(viewerPanel->isAllowed());
    core.mode = 0;
    EXPECT_FALSE(presenterPanel->isAllowed());
    EXPECT_FALSE(viewerPanel->isAllowed());
}

TEST_F(SessionSettingsTest, ViewerPanelActsAtOnceAndStoresOnlyTheBalloonSwitch) {
    becomeViewer();
    services.configuration().set(Settings::SHOW_HELP_BALLOONS, false);
    services.configuration().set(Settings::BALLOON_JOIN_SESSION, false);
    viewerPanel->open();
    SessionSettingsViewerWidget* w = viewerPanel->viewerWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(services.configuration().get(Settings::BALLOON_JOIN_SESSION));
    w->m_chkCreateConnLog->setChecked(true);
    EXPECT_EQ(services.connectionLog, QList<bool>{true});
    w->m_chkShowBalloons->setChecked(true);
    EXPECT_TRUE(services.configuration().get(Settings::SHOW_HELP_BALLOONS));
    EXPECT_TRUE(services.configuration().get(Settings::BALLOON_JOIN_SESSION));
    clickRow(w->m_comboLanguage, 1);
    EXPECT_EQ(services.languageCalls, QList<int>{1});
    EXPECT_FALSE(services.configuration().contains(Settings::LANGUAGE.path));
}

TEST_F(SessionSettingsTest, AboutBoxIsATitledDialogOnScreenNearTheTopLeftCorner) {
    const QSize box(JUXInfoDialog::kWidth, JUXInfoDialog::kHeight);
    struct {
        QPoint button, expected;
    } cases[] = {{{0, 0}, {1, 1}}, {{10, 5}, {1, 1}}, {{600, 400}, {346, 332}}, {{255, 70}, {1, 2}}};
    for (const auto& c : cases)
        EXPECT_EQ(JUXInfoDialog::placeBeside(c.button, box), c.expected) << c.button.x() << "," << c.button.y();

    becomeViewer();
    viewerPanel->open();
    SessionSettingsViewerWidget* w = viewerPanel->viewerWidget();
    w->m_btnInfo->click();
    ASSERT_TRUE(w->infoBox()->isVisible());
    EXPECT_GE(w->infoBox()->x(), 1);
    EXPECT_GE(w->infoBox()->y(), 1);
    // A window of its own that the window manager titles and gives a close button.
    const Qt::WindowFlags flags = w->infoBox()->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w->infoBox()->windowTitle(), QStringLiteral("Velmio"));
    w->infoBox()->close();
    EXPECT_FALSE(w->infoBox()->isVisible());
}

// Without a window manager the box has no title bar and nothing gives it the keyboard: its
// own close button, inside the box clear of its texts, closes it, and shown it takes the
// keyboard, so that Escape closes it without a click into it first.
TEST_F(SessionSettingsTest, TheAboutBoxClosesByItsOwnButtonAndByEscape) {
    becomeViewer();
    viewerPanel->open();
    SessionSettingsViewerWidget* w = viewerPanel->viewerWidget();
    w->m_btnInfo->click();
    JUXInfoDialog* box = w->infoBox();
    ASSERT_TRUE(box->isVisible());
    QPushButton* close = box->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_TRUE(box->rect().contains(close->geometry()));
    const int text = box->m_label->fontMetrics().horizontalAdvance(box->m_label->text().replace("&copy;", "(c)"));
    EXPECT_LT((JUXInfoDialog::kWidth + text) / 2, close->geometry().left()) << "over the copyright line";
    EXPECT_FALSE(close->toolTip().isEmpty());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());

    w->m_btnInfo->click();
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == box; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(SessionSettingsTest, AboutBoxLinksTheProductSite) {
    JUXInfoDialog box(services);
    EXPECT_TRUE(box.m_label->text().contains(QStringLiteral("Velmio")));
    EXPECT_TRUE(box.m_lblLink->text().contains(QStringLiteral("href=\"https://www.velmio.example/\"")));
    emit box.m_lblLink->linkActivated(QStringLiteral("https://www.velmio.example/"));
    EXPECT_EQ(services.openedPages, QStringList{QStringLiteral("https://www.velmio.example/")});

    services.site = QStringLiteral("javascript:alert(1)");
    JUXInfoDialog plain(services);
    EXPECT_EQ(plain.m_lblLink->textFormat(), Qt::PlainText);
}

} // namespace
