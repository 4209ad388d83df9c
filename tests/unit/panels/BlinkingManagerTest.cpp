// Button blinking on simulated ticks: the phases of the look with the checked state left as
// it is, a repeated start, the end of a blink when the panel opens or closes, and a
// destroyed button.

#include "app/panels/BlinkingManager.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace velmio;

namespace {

// The look after each tick: '#' lit, '.' dark, '-' as without a blink. The checked state
// must not move.
QString run(BlinkingManager& m, QPushButton& b, int ticks) {
    QString states;
    const bool checked = b.isChecked();
    for (int i = 0; i < ticks; ++i) {
        m.tick();
        const QString look = b.property(BlinkingManager::kProperty).toString();
        states += look == QLatin1String("on") ? QLatin1Char('#') : look.isEmpty() ? QLatin1Char('-') : QLatin1Char('.');
        EXPECT_EQ(checked, b.isChecked()) << "tick " << i;
    }
    return states;
}

} // namespace

TEST(BlinkingManager, PhasesOfTheLookLeaveTheCheckedState) {
    struct Case {
        bool oddStart; // one tick before the start flips the parity
        bool checkedBefore;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oddStart);
        BlinkingManager m;
        QPushButton other, b;
        other.setCheckable(true);
        b.setCheckable(true);
        b.setChecked(c.checkedBefore);
        if (c.oddStart) {
            m.startBlinking(&other, {}, {}, 50);
            m.tick();
        }
        m.startBlinking(&b, {}, {}, 2000);
        const QString states = run(m, b, 41);
        // 600 ms as it was, then the first change.
        EXPECT_EQ(states.left(12), QString(12, QLatin1Char('-')));
        const QString cycleOff = QString(4, QLatin1Char('.')) + QString(12, QLatin1Char('#'));
        const QString cycleOn = QString(12, QLatin1Char('#')) + QString(4, QLatin1Char('.'));
        if (c.oddStart)
            EXPECT_EQ(states.mid(12, 16), cycleOn);
        else
            EXPECT_EQ(states.mid(12, 16), cycleOff);
        EXPECT_FALSE(m.isBlinking(&b)); // 2000 ms are over
        EXPECT_EQ(b.isChecked(), c.checkedBefore);
        EXPECT_FALSE(b.property(BlinkingManager::kProperty).isValid());
        EXPECT_FALSE(m.isTimerRunning());
    }
}

// Whatever the blink shows, the button's toggled() fires only for the user's or the panel's
// own changes, and such a change ends the blink.
TEST(BlinkingManager, ACheckedStateChangeEndsTheBlink) {
    for (bool checkedBefore : {false, true}) {
        SCOPED_TRACE(checkedBefore);
        BlinkingManager m;
        QPushButton b;
        b.setCheckable(true);
        b.setChecked(checkedBefore);
        int toggles = 0;
        QObject::connect(&b, &QPushButton::toggled, [&toggles] { ++toggles; });
        m.startBlinking(&b, {}, {}, 10000);
        while (!BlinkingManager::isLit(&b))
            m.tick();
        EXPECT_EQ(0, toggles);
        b.setChecked(!checkedBefore); // the panel opens or closes
        EXPECT_EQ(1, toggles);
        EXPECT_FALSE(m.isBlinking(&b));
        EXPECT_FALSE(BlinkingManager::isLit(&b));
        EXPECT_FALSE(m.isTimerRunning());
    }
}

TEST(BlinkingManager, RepeatedStartLeavesThreeSeconds) {
    BlinkingManager m;
    QPushButton b;
    b.setCheckable(true);
    m.startBlinking(&b, {}, {}, 10000);
    run(m, b, 40); // 2 s gone: 8 s left
    EXPECT_EQ(m.remaining(&b), 8000);
    m.startBlinking(&b, {}, {}, 10000);
    EXPECT_EQ(m.remaining(&b), 3000);
    EXPECT_EQ(m.count(), 1);
    m.stopBlinking(&b);
    EXPECT_FALSE(b.isChecked());
    EXPECT_FALSE(m.isTimerRunning());
}

TEST(BlinkingManager, DestroyedButtonLeavesTheList) {
    BlinkingManager m;
    auto* b = new QPushButton;
    QPushButton kept;
    m.startBlinking(b, {}, {}, 10000);
    m.startBlinking(&kept, {}, {}, 10000);
    delete b;
    EXPECT_EQ(m.count(), 1);
    EXPECT_TRUE(m.isTimerRunning());
    m.tick();
    m.stopBlinking(&kept);
    EXPECT_EQ(m.count(), 0);
    EXPECT_FALSE(m.isTimerRunning());
}

TEST(BlinkingManager, ClickingABlinkingButtonStopsItAndOpensThePanel) {
    struct Core : test::FakePanelCore {
        BlinkingManager* blinking = nullptr;
        MainWindow* window = nullptr;
        void stopPanelBlinking(int id) override {
            FakePanelCore::stopPanelBlinking(id);
            blinking->stopBlinking(window->panel(id)->button());
        }
    } core;
    BlinkingManager blinking;
    MainWindow window(core, nullptr);
    core.blinking = &blinking;
    core.window = &window;
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 2000); });
    auto* panel = new test::FakePanel(window, core, 100, 80);
    window.initPanels({panel, new ControlbarPanel(window, core)});
    window.show();
    blinking.startBlinking(panel->button(), {}, {}, 10000);
    while (!BlinkingManager::isLit(panel->button()))
        blinking.tick(); // lit: the button shows its checked picture
    EXPECT_FALSE(panel->button()->isChecked());
    panel->button()->click();
    EXPECT_FALSE(blinking.isBlinking(panel->button()));
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(panel->button()->isChecked());
    EXPECT_EQ(window.windowHeight(), 44 + 80);
}
