// The three settings pages in another language: each page is built and shown in English,
// then a language is chosen; every text the page shows afterwards (both tabs of the
// presenter's page, every row of its lists, the switch that only some systems show) must
// come from the translation. Only the languages' own names stay as they are.

#include "SettingsDialogsTestSupport.h"

#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SessionSettingsViewerWidget.h"
#include "app/dialogs/SessionSettingsWidget.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/SettingsWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "app/widgets/QCustomComboBox.h"
#include "tests/support/PseudoTranslation.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTranslator>

#include <functional>
#include <ostream>

using namespace velmio;
using namespace velmio::test;

namespace {

struct SettingsPageCase {
    const char* name;
    int mode; // the session mode the page belongs to
    bool presenter;
    std::function<IPanelWidget*(SettingsPanel&, SessionSettingsPanel&, SettingsPanelViewer&)> open;
};

void PrintTo(const SettingsPageCase& page, std::ostream* out) { *out << page.name; }

class SettingsTranslationTest : public ::testing::TestWithParam<SettingsPageCase> {};

// Every text of page with each tab current in turn, and every row of its lists.
QStringList untranslatedOnEveryTab(IPanelWidget* page, const QStringList& allowed) {
    QStringList found;
    QList<QTabWidget*> tabWidgets = page->findChildren<QTabWidget*>();
    QTabWidget* tabs = tabWidgets.isEmpty() ? nullptr : tabWidgets.first();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs)
            tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        found << untranslatedTexts(page, allowed);
    }
    for (QCustomComboBox* combo : page->findChildren<QCustomComboBox*>()) {
        found << untranslatedTexts(combo->listWidget(), allowed);
        if (!combo->shownText().isEmpty() && !pseudoTranslated(combo->shownText()) &&
            !allowed.contains(combo->shownText()))
            found << combo->objectName() + QStringLiteral(" shows \"") + combo->shownText() + QLatin1Char('"');
    }
    found.removeDuplicates();
    return found;
}

TEST_P(SettingsTranslationTest, EveryTextFollowsTheChosenLanguage) {
    const SettingsPageCase& page = GetParam();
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
    IPanelWidget* widget = page.open(*settings, *presenter, *viewer);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());

    PseudoTranslationScope pseudo;
    QApplication::processEvents();

    QStringList languageNames;
    for (const LanguageEntry& language : services.langs)
        languageNames << language.displayName;
    EXPECT_EQ(untranslatedOnEveryTab(widget, languageNames), QStringList()) << page.name;
}

// Translates only the texts of one context, as a translation file holds them.
class OneContextTranslator : public QTranslator {
public:
    explicit OneContextTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return qstrcmp(context, m_context) == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText)) : QString();
    }

private:
    const char* m_context;
};

// The feature names are marked for translation (a table outside any function) under the page's
// own context; the boxes must look them up there when they are made and when retranslated.
TEST(SettingsTranslationContextTest, FeatureBoxesFindTheContextTheirNamesWereMarkedIn) {
    PrivateHome home;
    FakeDialogServices services{home.path()};
    services.presenter = services.organizer = true;
    services.participants = {1, 2};
    ModePanelCore core;
    core.mode = 1;
    MainWindow window(core, nullptr);
    auto* presenter = new SessionSettingsPanel(window, core, services);
    window.initPanels({presenter, new ControlbarPanel(window, core)});
    presenter->open();
    SessionSettingsWidget* page = presenter->sessionWidget();
    ASSERT_NE(page, nullptr);

    OneContextTranslator translator("velmio::SessionSettingsWidget");
    QCoreApplication::installTranslator(&translator);
    QApplication::processEvents();
    for (int f = 0; f < SessionSettingsWidget::FeatureCount; ++f)
        EXPECT_TRUE(page->featureBox(f)->text().startsWith(QLatin1Char('<')))
            << page->featureBox(f)->text().toStdString();
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsTranslationTest,
    ::testing::Values(SettingsPageCase{"outside a session", 0, false,
                                       [](SettingsPanel& p, SessionSettingsPanel&, SettingsPanelViewer&) {
                                           p.open();
                                           return static_cast<IPanelWidget*>(p.settingsWidget());
                                       }},
                      SettingsPageCase{"presenter", 1, true,
                                       [](SettingsPanel&, SessionSettingsPanel& p, SettingsPanelViewer&) {
                                           p.open();
                                           return static_cast<IPanelWidget*>(p.sessionWidget());
                                       }},
                      SettingsPageCase{"viewer", 2, false,
                                       [](SettingsPanel&, SessionSettingsPanel&, SettingsPanelViewer& p) {
                                           p.open();
                                           return static_cast<IPanelWidget*>(p.viewerWidget());
                                       }}),
    [](const ::testing::TestParamInfo<SettingsPageCase>& info) {
        return std::string(info.index == 0 ? "OutsideASession" : info.index == 1 ? "Presenter" : "Viewer");
    });

} // namespace
