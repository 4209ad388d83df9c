// Choosing a language, as the settings pages do through the controller's language list,
// translates at once what is open: the tray's menus, the session tool bar and the viewer
// window's title; choosing English brings the program's own texts back.
#include "ProgramTestApplication.h"
#include "app/core/controller/Application.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/languages/LanguageManager.h"
#include "app/core/session/ParticipantInfo.h"
#include "app/core/session/ParticipantList.h"
#include "app/main/ProgramWindow.h"
#include "app/panels/MainWindow.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/panels/SessionToolbarWidget.h"
#include "app/tray/TrayManager.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace velmio::test {
namespace {

QStringList texts(const QMenu* menu) {
    QStringList out;
    if (menu)
        for (const QAction* a : menu->actions())
            out << a->text();
    return out;
}

int indexOf(const LanguageManager& languages, const char* code) {
    for (int i = 0; i < languages.count(); ++i)
        if (languages.entries()[i].code == QLatin1String(code))
            return i;
    return -1;
}

TEST(ProgramLanguage, ChoosingALanguageTranslatesTheTrayTheToolBarAndTheViewerTitleAtOnce) {
    Jux& jux = programApplication().controller();
    auto window = std::make_unique<ProgramWindow>(programApplication(), nullptr);
    // The viewer's title, written before the presenter was known, is stale once Ann presents.
    jux.commands().updateViewerTitle();
    joinParticipant(jux, participant(7, "Ann", true));
    becomeViewer(jux);
    auto* bar = static_cast<SessionToolbarPanel*>(window->window().panel(SessionToolbarPanel::Id));
    ASSERT_TRUE(bar && bar->toolbarWidget());
    // The tool bar builds its actions anew with each language.
    auto zoomTip = [bar] {
        QAction* zoom = bar->toolbarWidget() ? bar->toolbarWidget()->findAction(SessionToolbarPanel::Zoom) : nullptr;
        return zoom ? zoom->toolTip() : QString();
    };
    ASSERT_TRUE(zoomTip().startsWith(QLatin1String("Zoom On"))) << zoomTip().toStdString();
    ASSERT_FALSE(
        ForeignText::withoutBidiControls(jux.viewerWindow().windowTitle()).contains(QLatin1String(" - Ann / ")))
        << jux.viewerWindow().windowTitle().toStdString();

    LanguageManager& languages = programApplication().languages();
    languages.load();
    ASSERT_TRUE(languages.setLanguage(indexOf(languages, "de")));
    ASSERT_TRUE(languages.isTranslated());
    // Qt posts the language change to every window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(texts(window->tray().idleMenu()).contains(QStringLiteral("Sitzung beitreten")))
        << texts(window->tray().idleMenu()).join(u'|').toStdString();
    EXPECT_TRUE(texts(window->tray().viewerMenu()).contains(QStringLiteral("Sitzung verlassen")))
        << texts(window->tray().viewerMenu()).join(u'|').toStdString();
    EXPECT_TRUE(zoomTip().startsWith(QLatin1String("Zoom ein"))) << zoomTip().toStdString();
    EXPECT_TRUE(ForeignText::withoutBidiControls(jux.viewerWindow().windowTitle()).contains(QLatin1String(" - Ann / ")))
        << jux.viewerWindow().windowTitle().toStdString();

    ASSERT_TRUE(languages.setLanguage(indexOf(languages, "en")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(texts(window->tray().idleMenu()).contains(QStringLiteral("Join Session")));
    EXPECT_TRUE(zoomTip().startsWith(QLatin1String("Zoom On"))) << zoomTip().toStdString();

    leaveRoles(jux);
    window.reset();
}

} // namespace
} // namespace velmio::test
