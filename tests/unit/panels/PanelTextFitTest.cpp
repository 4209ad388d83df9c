// Every language of the list fits the main window's fixed forms: the join form, the start of
// a connection and the session panels of both roles are built once, then each language is
// chosen in turn and no label, button or check box may cut its text; in a language written
// from right to left every control stands mirrored. The join form's error line keeps its
// margins in every language. The help balloons of the join form and of the presenter's
// participant list are looked at in each language too.

#include "tests/support/SessionPanelTestSupport.h"

#include "app/core/session/SessionErrorTexts.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/widgets/SessionIdLineEdit.h"
#include "tests/support/Mirroring.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>

namespace velmio::test {
namespace {

// The cut texts of every language and the controls a right-to-left language leaves where
// left to right has them, "code: widget: ..." a line ("" when all is well).
std::string faultsInAnyLanguage(QWidget* root) {
    QStringList faults;
    forEachLanguage([&](const QString& code) {
        for (const QString& line : cutTexts(root) + unmirroredControls(root))
            faults << code + QLatin1String(": ") + line;
    });
    return faults.join(QLatin1Char('\n')).toStdString();
}

// The first and last column of a picture that hold the label's red text (-1 when none does).
std::pair<int, int> redColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return {first, last};
}

// What a help balloon cuts: its texts, and a child that reaches past the body, whose
// outline leaves out the arrow's room at the side.
QStringList balloonCuts(const BalloonTooltip* balloon) {
    if (!balloon)
        return {QStringLiteral("no balloon")};
    QStringList out = cutTexts(balloon);
    const int bodyLeft = balloon->arrowOnRight() ? 0 : BalloonTooltip::kWidth - BalloonTooltip::kBodyWidth;
    const QRect body(bodyLeft, 0, BalloonTooltip::kBodyWidth, balloon->height());
    for (const QWidget* child :
         {static_cast<const QWidget*>(balloon->showCheckBox()), static_cast<const QWidget*>(balloon->closeButton())}) {
        if (!body.contains(child->geometry()))
            out << QStringLiteral("%1 (%2) reaches past the balloon's body")
                       .arg(child->objectName(), balloon->showCheckBox()->text());
    }
    return out;
}

// The cut texts of a panel widget's help balloon in every language (the widget makes its
// balloon again when the language changes).
std::string balloonCutInAnyLanguage(const Panel* panel) {
    QStringList cut;
    forEachLanguage([&](const QString& code) {
        for (const QString& line : balloonCuts(panel->widget() ? panel->widget()->balloonTooltip() : nullptr))
            cut << code + QLatin1String(": ") + line;
    });
    return cut.join(QLatin1Char('\n')).toStdString();
}

TEST(PanelTextFit, TheJoinFormInEveryLanguage) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* join = new JoinSessionPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core), new CompanyLogoPanel(window, core)});
    window.show();
    join->button()->click();
    for (const bool connecting : {false, true}) {
        SCOPED_TRACE(connecting ? "connecting" : "entry");
        join->setMode(connecting ? JoinSessionPanel::Connecting : JoinSessionPanel::Entry, true);
        EXPECT_EQ(faultsInAnyLanguage(&window), "");
    }
    join->setMode(JoinSessionPanel::Entry, true); // the entry form has the balloon
    EXPECT_EQ(balloonCutInAnyLanguage(join), "");
}

// The session ID's own menu speaks the chosen language (its entries are the line edits'
// own, which every translation holds).
TEST(PanelTextFit, TheSessionIdMenuInOtherLanguages) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    auto* join = new JoinSessionPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core)});
    join->button()->click();
    auto* edit = window.findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"));
    ASSERT_NE(edit, nullptr);
    QMap<QString, QStringList> shown;
    forEachLanguage([&](const QString& code) {
        for (const QAction* action : edit->idMenu()->actions())
            shown[code] << action->text();
    });
    EXPECT_EQ(shown.value(QStringLiteral("en")), QStringList({QStringLiteral("Copy"), QStringLiteral("Paste")}));
    for (const char* code : {"de", "ar", "ja"})
        EXPECT_NE(shown.value(QLatin1String(code)), shown.value(QStringLiteral("en"))) << code;
}

TEST(PanelTextFit, TheJoinErrorLineKeepsItsMarginsInEveryLanguage) {
    FakePanelCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* join = new JoinSessionPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core)});
    window.show();
    join->button()->click();
    JoinSessionWidget* entry = join->entryWidget();
    ASSERT_NE(entry, nullptr);
    QStringList faults;
    forEachLanguage([&](const QString& code) {
        // As the program makes it: the failure and the server's reason on the next line.
        const QString reason = SessionErrorTexts::errorText(9, QString());
        ASSERT_FALSE(reason.isEmpty());
        entry->showErrorMessage(true, SessionErrorTexts::joinFailed(reason));
        QApplication::processEvents();
        QLabel* label = entry->errorLabel();
        // The text wraps inside the form's margins (10 pixels, the fields' own) on either side.
        const QPoint origin = label->mapTo(entry, QPoint(0, 0));
        const auto [first, last] = redColumns(label->grab().toImage());
        if (first < 0 || origin.x() + first < 8 || origin.x() + last > entry->width() - 9)
            faults << QStringLiteral("%1: text from x %2 to %3 of %4")
                          .arg(code)
                          .arg(origin.x() + first)
                          .arg(origin.x() + last)
                          .arg(entry->width());
        for (const QString& line : cutTexts(entry))
            faults << code + QLatin1String(": ") + line;
    });
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

class SessionTextFit : public ::testing::TestWithParam<bool> {};

TEST_P(SessionTextFit, TheSessionPanelsInEveryLanguage) {
    const bool presenter = GetParam();
    FakeSessionCore core;
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* info = new SessionInformationPanel(window, core);
    auto* chat = new ChatPanel(window, core);
    auto* keyboard = new RemoteKeyboardPanel(window, core);
    auto* toolbar = new SessionToolbarPanel(window, core);
    window.initPanels({info, chat, keyboard, new ControlbarPanel(window, core), toolbar});
    core.presenter = presenter;
    core.viewer = !presenter;
    core.mode = presenter ? 1 : 2;
    core.ownId = presenter ? 1 : 2;
    core.password = QStringLiteral("sun42");
    const QStringList names{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    for (int i = 0; i < 3; ++i)
        core.add(i + 1, names[i], i == 0, i == 0).status = i * 4;
    core.find(presenter ? 3 : 2)->hasRemoteControl = true;
    window.show();
    window.panel(ControlbarPanel::Id)->open();
    toolbar->onSessionStateChanged();
    toolbar->open();
    info->setMode(presenter ? 0 : 1, true);
    info->infoWidget()->setSessionId(core.sid);
    info->infoWidget()->setSessionPassword(core.password);
    info->onSessionStateChanged();
    info->infoWidget()->onCheckExpiredTime(280);
    chat->open();
    if (!presenter)
        keyboard->onRemoteControlState(QStringLiteral("m"));
    EXPECT_EQ(faultsInAnyLanguage(&window), "");
    if (presenter) { // the participant list's balloon is the presenter's
        EXPECT_EQ(balloonCutInAnyLanguage(info), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, SessionTextFit, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Presenter" : "Viewer"); });

} // namespace
} // namespace velmio::test
