// The remote keyboard: labels by the presenter's system, the bytes each button sends, and
// when the panel may be open.

#include "app/panels/PanelTitle.h"
#include "app/panels/RemoteKeyboardPanel.h"

#include "tests/support/SessionPanelTestSupport.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

using namespace velmio;
using namespace velmio::test;

namespace {

struct KeyboardRig {
    KeyboardRig() : window(core, nullptr) {
        core.mode = 2;
        core.presenter = false;
        core.viewer = true;
        core.ownId = 2;
        core.add(1, QStringLiteral("Ann"), true);
        core.add(2, QStringLiteral("Bob")).hasRemoteControl = true;
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new RemoteKeyboardPanel(window, core);
        window.initPanels({panel, new ControlbarPanel(window, core)});
    }
    FakeSessionCore core;
    MainWindow window;
    RemoteKeyboardPanel* panel;
};

} // namespace

TEST(RemoteKeyboard, TitleAndKeyNamesAreNotCut) {
    KeyboardRig rig;
    rig.window.show();
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    RemoteKeyboardWidget* w = rig.panel->keyboardWidget();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // Each key name fits whole inside its button's narrow padding.
    for (QPushButton* b : {w->leftButton(), w->middleButton(), w->rightButton()})
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 6) << b->text().toStdString();
    EXPECT_EQ(w->leftButton()->text(), QStringLiteral("Ctrl+Shift+Esc"));
    // The title ends before the roll button that stands on the strip, whole: a smaller font
    // makes room for the English title before anything is elided.
    PanelTitle* title = w->findChild<PanelTitle*>(QStringLiteral("m_frTitle"));
    ASSERT_NE(title, nullptr);
    QFont bold = title->label()->font();
    bold.setBold(true);
    const int textEnd = 8 + QFontMetrics(bold).horizontalAdvance(title->label()->text());
    EXPECT_LT(textEnd, title->rollButton()->x()) << title->label()->text().toStdString();
    EXPECT_EQ(title->titleText(), QStringLiteral("Remote Keyboard Combinations"));
    EXPECT_EQ(title->label()->text(), title->titleText()) << "cut";
    EXPECT_GE(title->label()->font().pointSizeF(), PanelTitle::MinPointSize);
    // Whole in every language too (the language change sets it anew), at the smallest title
    // size at most.
    QStringList cut;
    forEachLanguage([&](const QString& code) {
        if (title->label()->text() != title->titleText())
            cut << code + QLatin1String(": ") + title->titleText();
    });
    EXPECT_EQ(cut.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(RemoteKeyboard, LabelsBySystemCode) {
    struct Case {
        const char* code;
        const char *left, *middle, *right;
        bool enabled;
    };
    const Case cases[] = {{"w", "Ctrl+Shift+Esc", "Alt+Esc", "Win+E", true},
                          {"m", "Cmd+Q", "Cmd+Tab", "Cmd+N", true},
                          {"l", "n/a", "n/a", "n/a", false},
                          // Unknown: the labels stay as they were ("l" above), disabled.
                          {"x", "n/a", "n/a", "n/a", false}};
    KeyboardRig rig;
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    RemoteKeyboardWidget* w = rig.panel->keyboardWidget();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        w->setPresenterOs(QString::fromLatin1(c.code));
        EXPECT_EQ(w->leftButton()->text(), QString::fromLatin1(c.left)) << c.code;
        EXPECT_EQ(w->middleButton()->text(), QString::fromLatin1(c.middle)) << c.code;
        EXPECT_EQ(w->rightButton()->text(), QString::fromLatin1(c.right)) << c.code;
        EXPECT_EQ(w->leftButton()->isEnabled(), c.enabled) << c.code;
    }
    // The balloon is offered only for a Linux presenter.
    w->setPresenterOs(QStringLiteral("l"));
    EXPECT_NE(w->balloonTooltip(), nullptr);
    w->setPresenterOs(QStringLiteral("w"));
    EXPECT_EQ(w->balloonTooltip(), nullptr);
}

TEST(RemoteKeyboard, ButtonsSendTheirCodeToThePresenter) {
    KeyboardRig rig;
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    RemoteKeyboardWidget* w = rig.panel->keyboardWidget();
    ASSERT_TRUE(rig.panel->isOpen());
    w->leftButton()->click();
    w->middleButton()->click();
    w->rightButton()->click();
    w->sendAltF4();
    ASSERT_EQ(rig.core.sends.size(), 4);
    const QByteArray expected[] = {QByteArray("\0\0\0\3", 4), QByteArray("\0\0\0\1", 4), QByteArray("\0\0\0\2", 4),
                                   QByteArray("\0\0\0\4", 4)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.core.sends[i].subtype, 70);
        EXPECT_EQ(rig.core.sends[i].target, 1);
        EXPECT_EQ(rig.core.sends[i].payload, expected[i]) << i;
    }
    // Without a presenter nothing is sent.
    rig.core.find(1)->isPresenter = false;
    w->leftButton()->click();
    EXPECT_EQ(rig.core.sends.size(), 4);
}

TEST(RemoteKeyboard, OpenOnlyWhileHoldingControl) {
    KeyboardRig rig;
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    EXPECT_TRUE(rig.panel->isOpen());
    rig.core.find(2)->hasRemoteControl = false;
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    EXPECT_FALSE(rig.panel->isOpen());
    rig.core.find(2)->hasRemoteControl = true;
    rig.core.features[IPanelCore::ViewerRemoteKeys] = false;
    rig.panel->onRemoteControlState(QStringLiteral("w"));
    EXPECT_FALSE(rig.panel->isOpen());
    rig.core.features[IPanelCore::ViewerRemoteKeys] = true;
    rig.core.presenter = true;
    rig.core.viewer = false;
    EXPECT_FALSE(rig.panel->isAllowed());
}
