// The settings page outside a session: what each control stores and when, the rows of the
// presenter scale and of the proxy type, the help balloons, start at log-on, the page
// refusing to open during a session, and the page on a low screen or in a larger style.

#include "SettingsDialogsTestSupport.h"
#include "tests/support/GalleryPicture.h"

#include "app/core/settings/Settings.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsRows.h"
#include "app/dialogs/SettingsWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomLineEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QValidator>

using namespace velmio;
using namespace velmio::test;

namespace {

class SettingsPanelTest : public ::testing::Test {
protected:
    void build() {
        window = std::make_unique<MainWindow>(core, nullptr);
        panel = new SettingsPanel(*window, core, services);
        window->initPanels({panel, new ControlbarPanel(*window, core)});
    }
    SettingsWidget* open() {
        if (!window)
            build();
        panel->open();
        return panel->settingsWidget();
    }
    static void clickRow(QCustomComboBox* combo, int row) { combo->onItemClicked(combo->listWidget()->item(row)); }
    static void leaveField(QWidget* edit) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }
    ConfigurationManager& config() { return services.configuration(); }

    PrivateHome home;
    FakeDialogServices services{home.path()};
    ModePanelCore core;
    std::unique_ptr<MainWindow> window;
    SettingsPanel* panel = nullptr;
};

TEST(SettingsRowsTest, PresenterScaleAndProxyTypeTables) {
    struct {
        int percent, row;
    } scales[] = {{10, 0}, {30, 2}, {100, 9}, {55, 9}, {0, 9}, {-10, 9}, {110, 9}};
    for (const auto& c : scales)
        EXPECT_EQ(SettingsRows::presenterScaleRow(c.percent), c.row) << c.percent;
    struct {
        int type, row;
    } proxies[] = {{0, 0}, {4, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 0}, {-1, 0}, {99, 0}};
    for (const auto& c : proxies) {
        EXPECT_EQ(SettingsRows::proxyRowOfType(c.type), c.row) << c.type;
        if (c.type >= 0 && c.type <= 4) {
            EXPECT_EQ(SettingsRows::proxyTypeOfRow(c.row), c.type) << c.row;
        }
    }
}

TEST_F(SettingsPanelTest, StoredScaleSelectsItsRowAndAnUnknownOneHoldsTheLastRow) {
    config().set(Settings::PRESENTER_SCALE, 55);
    SettingsWidget* w = open();
    EXPECT_EQ(w->m_comboZoomPercent->currentRow(), 9);
    EXPECT_EQ(w->m_comboZoomPercent->shownText(), QStringLiteral("100 %"));
    EXPECT_EQ(w->presenterScalePercent(), 100);

    config().set(Settings::PRESENTER_SCALE, 30);
    w->loadValues();
    EXPECT_EQ(w->m_comboZoomPercent->currentRow(), 2);
    EXPECT_EQ(w->m_comboZoomPercent->shownText(), QStringLiteral("30 %"));

    clickRow(w->m_comboZoomPercent, 4);
    EXPECT_EQ(config().get(Settings::PRESENTER_SCALE), 50);
}

TEST_F(SettingsPanelTest, ProxyTypeRowsShowAndStoreTheConnectionType) {
    struct {
        int stored;
        const char* shown;
    } cases[] = {{4, "HTTP"}, {1, "HTTPS"}, {5, "No Proxy"}, {3, "SOCKS5"}};
    SettingsWidget* w = open();
    for (const auto& c : cases) {
        config().set(Settings::WEB_PROXY_TYPE, c.stored);
        w->loadValues();
        EXPECT_EQ(w->m_comboProxyType->shownText(), QString::fromLatin1(c.shown)) << c.stored;
    }
    const int before = services.proxyEdits;
    clickRow(w->m_comboProxyType, 1); // "HTTP"
    EXPECT_EQ(config().get(Settings::WEB_PROXY_TYPE), 4);
    clickRow(w->m_comboProxyType, 2); // "HTTPS"
    EXPECT_EQ(config().get(Settings::WEB_PROXY_TYPE), 1);
    EXPECT_EQ(services.proxyEdits, before + 2);
}

TEST_F(SettingsPanelTest, CheckBoxesStoreOnToggleAndActAtOnce) {
    SettingsWidget* w = open();
    ASSERT_TRUE(w->m_chkPanelAlwaysOnTop->isChecked()); // default true
    w->m_chkPanelAlwaysOnTop->setChecked(false);
    EXPECT_FALSE(config().get(Settings::PANEL_ALWAYS_ONTOP));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    w->m_chkPanelAlwaysOnTop->setChecked(true);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    ASSERT_FALSE(w->m_chkCreateConnLog->isChecked());
    w->m_chkCreateConnLog->setChecked(true);
    EXPECT_TRUE(config().get(Settings::CREATE_CONN_LOG));
    EXPECT_EQ(services.connectionLog, QList<bool>{true});

    // No desktop composition here: the box is hidden, the key stays as stored.
    config().set(Settings::DISABLE_AERO_EFFECT, false);
    w->loadValues();
    EXPECT_TRUE(w->m_chkDisableAero->isHidden());
    EXPECT_FALSE(config().get(Settings::DISABLE_AERO_EFFECT));
}

TEST_F(SettingsPanelTest, ConfigurationRowsShareOneFontAndLeaveNoGapForTheHiddenSwitch) {
    SettingsWidget* w = open();
    const QList<QCheckBox*> rows = {w->m_chkPanelAlwaysOnTop, w->m_chkAutoStart, w->m_chkShowBalloons,
                                    w->m_chkCreateConnLog};
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->font().pointSizeF(), rows[0]->font().pointSizeF()) << rows[i]->text().toStdString();
        EXPECT_EQ(rows[i]->y(), 20 + 20 * i) << rows[i]->text().toStdString();
        // Each text fits beside its indicator at the group's size.
        EXPECT_LE(QFontMetrics(rows[i]->font()).horizontalAdvance(rows[i]->text()), rows[i]->width() - 24);
    }
    EXPECT_EQ(w->m_grpConfiguration->height(), 20 + 20 * 4 + 11);

    // Where the composition switch exists it is the first row, and the font is still one.
    services.composition = true;
    w->loadValues();
    EXPECT_FALSE(w->m_chkDisableAero->isHidden());
    EXPECT_EQ(w->m_chkDisableAero->y(), 20);
    EXPECT_EQ(w->m_chkCreateConnLog->y(), 100);
    EXPECT_EQ(w->m_chkDisableAero->font().pointSizeF(), w->m_chkAutoStart->font().pointSizeF());
}

TEST_F(SettingsPanelTest, StartAtLogOnWritesAndRemovesTheAutostartFile) {
    const QString file = home / QStringLiteral(".config/autostart/velmio.desktop");
    SettingsWidget* w = open();
    EXPECT_FALSE(w->m_chkAutoStart->isChecked());
    w->m_chkAutoStart->setChecked(true);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(fileBytes(file).contains("/opt/velmio/bin/velmio"));
    w->loadValues();
    EXPECT_TRUE(w->m_chkAutoStart->isChecked());
    w->m_chkAutoStart->setChecked(false);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(SettingsPanelTest, EditsAreStoredWhenTheyLoseFocus) {
    SettingsWidget* w = open();
    w->m_editPauseText->setText(QStringLiteral("Back soon"));
    w->m_editProxyAddr->setText(QStringLiteral("proxy.example"));
    w->m_editProxyPort->setText(QStringLiteral("3128"));
    w->m_editRecLocation->setText(QStringLiteral("/tmp/rec"));
    EXPECT_EQ(config().get(Settings::WEB_PROXY_HOST), QString()); // not yet
    for (QWidget* edit : {static_cast<QWidget*>(w->m_editPauseText), static_cast<QWidget*>(w->m_editProxyAddr),
                          static_cast<QWidget*>(w->m_editProxyPort), static_cast<QWidget*>(w->m_editRecLocation)})
        leaveField(edit);
    EXPECT_EQ(config().pauseText(), QStringLiteral("Back soon"));
    EXPECT_EQ(services.pauseTexts, QStringList{QStringLiteral("Back soon")});
    EXPECT_EQ(config().get(Settings::WEB_PROXY_HOST), QStringLiteral("proxy.example"));
    EXPECT_EQ(config().get(Settings::WEB_PROXY_PORT), QStringLiteral("3128"));
    EXPECT_EQ(config().get(Settings::SAVED_REC_LOCATION), QStringLiteral("/tmp/rec"));
    EXPECT_EQ(services.proxyEdits, 2);

    // An emptied field is stored empty.
    w->m_editProxyPort->clear();
    leaveField(w->m_editProxyPort);
    EXPECT_EQ(config().get(Settings::WEB_PROXY_PORT), QString());
    EXPECT_TRUE(config().contains(Settings::WEB_PROXY_PORT.path));
}

TEST_F(SettingsPanelTest, PortFieldTakesOnlyRealPortNumbers) {
    SettingsWidget* w = open();
    const QValidator* validator = w->m_editProxyPort->validator();
    ASSERT_NE(validator, nullptr);
    struct {
        const char* text;
        QValidator::State state;
    } cases[] = {{"1", QValidator::Acceptable},   {"65535", QValidator::Acceptable}, {"65536", QValidator::Invalid},
                 {"100000", QValidator::Invalid}, {"", QValidator::Intermediate},    {"0", QValidator::Invalid},
                 {"80a", QValidator::Invalid}};
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos), c.state) << c.text;
    }
}

TEST_F(SettingsPanelTest, FolderChooserIsAQuestionAndCancelChangesNothing) {
    SettingsWidget* w = open();
    config().set(Settings::SAVED_REC_LOCATION, QStringLiteral("/old"));
    w->m_btnBrowseRecLocation->click();
    ASSERT_EQ(services.prompt.folderAnswers.size(), 1u);
    EXPECT_EQ(services.prompt.folderCaptions.first(), QStringLiteral("Select where to save recorded sessions"));
    services.prompt.folderAnswers[0](QString());
    EXPECT_EQ(config().get(Settings::SAVED_REC_LOCATION), QStringLiteral("/old"));
    w->m_btnBrowseRecLocation->click();
    services.prompt.folderAnswers[1](QStringLiteral("/home/ann/recordings"));
    EXPECT_EQ(w->m_editRecLocation->text(), QStringLiteral("/home/ann/recordings"));
    EXPECT_EQ(config().get(Settings::SAVED_REC_LOCATION), QStringLiteral("/home/ann/recordings"));
}

TEST_F(SettingsPanelTest, LanguageRowSwitchesAndStoresTheCode) {
    SettingsWidget* w = open();
    ASSERT_EQ(w->m_comboLanguage->listWidget()->count(), 3);
    clickRow(w->m_comboLanguage, 1);
    EXPECT_EQ(services.languageCalls, QList<int>{1});
    EXPECT_EQ(config().get(Settings::LANGUAGE), QStringLiteral("de"));
    EXPECT_EQ(w->m_comboLanguage->shownText(), QStringLiteral("Deutsch (German)"));
}

TEST_F(SettingsPanelTest, CheckingBalloonsBringsBackTenButNotTheRemoteKeyboard) {
    QList<Setting<bool>> balloons(std::begin(Settings::BALLOONS_RESET_TOGETHER),
                                  std::end(Settings::BALLOONS_RESET_TOGETHER));
    ASSERT_EQ(balloons.size(), 10);
    balloons.append(Settings::BALLOON_REMOTE_KEYBOARD);
    for (const Setting<bool>& balloon : balloons)
        config().set(balloon, false);
    config().set(Settings::SHOW_HELP_BALLOONS, true);
    SettingsWidget* w = open(); // loading with the switch on touches no balloon
    for (const Setting<bool>& balloon : balloons)
        EXPECT_FALSE(config().get(balloon)) << balloon.path.key;

    w->m_chkShowBalloons->click(); // off
    EXPECT_FALSE(config().get(Settings::SHOW_HELP_BALLOONS));
    for (const Setting<bool>& balloon : balloons)
        EXPECT_FALSE(config().get(balloon)) << balloon.path.key;
    w->m_chkShowBalloons->click(); // on
    EXPECT_TRUE(config().get(Settings::SHOW_HELP_BALLOONS));
    for (const Setting<bool>& balloon : balloons) {
        const bool remoteKeyboard = balloon.path == Settings::BALLOON_REMOTE_KEYBOARD.path;
        EXPECT_EQ(config().get(balloon), !remoteKeyboard) << balloon.path.key;
    }
}

TEST_F(SettingsPanelTest, PageStaysClosedInASessionAndClosesWhenOneStarts) {
    build();
    core.mode = 2;
    EXPECT_FALSE(panel->isAllowed());
    EXPECT_FALSE(panel->prepareOpen());
    panel->open();
    EXPECT_FALSE(panel->isOpen());

    core.mode = 0;
    panel->open();
    ASSERT_TRUE(panel->isOpen());
    core.mode = 1;
    panel->onSessionStateChanged();
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(SettingsPanelTest, VersionLineAndHiddenUpdateButton) {
    SettingsWidget* w = open();
    EXPECT_EQ(w->m_lblVersion->text(), QStringLiteral("Velmio version 4.3.1207"));
    EXPECT_TRUE(w->m_btnCheckForUpdates->isHidden());
    EXPECT_FALSE(w->m_btnCheckForUpdates->isEnabled());
    w->onBtnCheckForUpdates();
    EXPECT_EQ(services.updateChecks, 1);
}

} // namespace

// A screen too low for the page (1024 x 768 at scale 2 is 512 x 384): the main window stays
// inside the work area and the page scrolls down to its last row.
TEST_F(SettingsPanelTest, ThePageFitsALowScreenAndScrollsToItsLastRow) {
    build();
    window->setAvailableAreaSource([] { return QRect(0, 0, 512, 384); });
    window->show();
    SettingsWidget* w = open();
    ASSERT_TRUE(w->isVisible());
    EXPECT_LE(window->windowHeight(), 384) << "the page runs off the screen";
    EXPECT_EQ(w->height(), w->expandedHeight());
    EXPECT_FALSE(panel->isRolledUp());
    QScrollArea* scroll = w->form().scrollArea();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "nothing to scroll";
    bar->setValue(bar->maximum());
    const QRect last(w->m_comboProxyType->mapTo(scroll->viewport(), QPoint(0, 0)), w->m_comboProxyType->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(last)) << "the proxy type row cannot be reached";
    saveGalleryPicture(window.get(), QStringLiteral("settings_low_screen_scrolled.png"));

    // Where there is room, the whole page shows without a scroll bar.
    panel->close();
    window->setAvailableAreaSource([] { return QRect(0, 0, 1024, 768); });
    open();
    EXPECT_EQ(w->height(), w->form().naturalHeight());
    EXPECT_EQ(bar->maximum(), 0);
}

// A style whose tab bar is higher than the form's sizes allow (a larger font here, a desktop
// theme elsewhere): every tab still shows its lowest row, the page grows instead.
TEST_F(SettingsPanelTest, ALargerStyleDoesNotClipTheLowestRow) {
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(large);
    build();
    window->show();
    SettingsWidget* w = open();
    QApplication::processEvents();
    QWidget* tab = w->m_tabWidget->currentWidget();
    const QRect row(w->m_comboProxyType->mapTo(tab, QPoint(0, 0)), w->m_comboProxyType->size());
    EXPECT_TRUE(tab->rect().contains(row))
        << "the proxy type row ends at " << row.bottom() << ", the tab at " << tab->height();
    EXPECT_GT(w->form().naturalHeight(), SettingsWidget::kHeight);
    saveGalleryPicture(w, QStringLiteral("settings_large_font.png"));
    window.reset();
    QApplication::setFont(normal);
}
