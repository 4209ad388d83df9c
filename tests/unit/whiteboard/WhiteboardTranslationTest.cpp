// The whiteboard's tool bar, its pickers and menus opened, and the text tool bars show only
// translated texts once a language is chosen after they were built: a pseudo-translator marks
// each translated text and the walk lists what stayed unmarked.
#include "tests/support/FakeWhiteboardHost.h"

#include "app/core/session/ParticipantList.h"
#include "app/whiteboard/ColorWindow.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/PenWidthWindow.h"
#include "app/whiteboard/TextToolBar.h"
#include "app/whiteboard/ViewerTextEdit.h"

#include "tests/support/PseudoTranslation.h"

#include <QFontDatabase>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace velmio::test {
namespace {

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

std::string unmarked(const QWidget* widget, const QStringList& allowed = {}) {
    return untranslatedTexts(widget, allowed).join(QLatin1Char('\n')).toStdString();
}

TEST(WhiteboardTranslationTest, ToolBarPickersAndMenusRetranslate) {
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{1, wire};
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::black));
    HighlightToolbar bar(&surface, host, true);
    ParticipantList participants;
    for (int id : {1, 2, 3}) {
        auto* p = new ParticipantInfo;
        p->id = id;
        p->name = QStringLiteral("P%1").arg(id);
        participants.add(p);
    }
    bar.rebuildParticipantsMenu(participants);
    TextToolBar textBar(QStringLiteral("Arial"), 12, false, false, false);
    ViewerTextEdit viewerText(&surface);
    bar.show();
    textBar.show();
    viewerText.show();
    // The pickers and menus as the user opens them.
    bar.onBtnColorClicked();
    bar.onBtnWidthClicked();
    bar.toolsPopup()->show();
    bar.eraserMenu()->show();
    bar.participantsMenu()->show();
    settle();

    PseudoTranslationScope pseudo;
    settle();
    const QStringList names = {QStringLiteral("P2"), QStringLiteral("P3")};
    const QStringList fonts = QFontDatabase::families();
    const std::pair<const char*, const QWidget*> windows[] = {
        {"tool bar", &bar},
        {"tools", bar.toolsPopup()},
        {"colours", bar.colorWindow()},
        {"pen widths", bar.penWidthWindow()},
        {"eraser menu", bar.eraserMenu()},
        {"participants menu", bar.participantsMenu()},
        {"text tool bar", &textBar},
        {"viewer's text box", &viewerText},
    };
    for (const auto& [name, window] : windows)
        EXPECT_EQ("", unmarked(window, names + fonts + QStringList{QStringLiteral("Arial")})) << name;
    EXPECT_TRUE(bar.balloonText().contains(PseudoOpen));
    bar.toolsPopup()->hide();
    bar.eraserMenu()->hide();
    bar.participantsMenu()->hide();
}

} // namespace
} // namespace velmio::test
