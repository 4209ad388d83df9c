// The session tool bar: which actions each role gets, how they follow the features and
// roles, their pictures and tooltips by state, and what a click asks of the controller.

#include "app/panels/SessionToolbarPanel.h"
#include "app/panels/SessionToolbarWidget.h"

#include "tests/support/SessionPanelTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>

using namespace velmio;
using namespace velmio::test;

namespace {

struct ToolbarRig {
    ToolbarRig() : window(core, nullptr) {
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new SessionToolbarPanel(window, core);
        window.initPanels({panel, new ControlbarPanel(window, core)});
    }
    void become(bool presenter, bool organizer = false) {
        core.presenter = presenter;
        core.viewer = !presenter;
        core.organizer = organizer;
        core.mode = presenter ? 1 : 2;
        panel->onSessionStateChanged();
    }
    QList<int> numbers() const { return panel->toolbarWidget()->actionNumbers(); }
    QString tip(int number) const { return panel->toolbarWidget()->findAction(number)->toolTip(); }
    FakeSessionCore core;
    MainWindow window;
    SessionToolbarPanel* panel;
};

using A = SessionToolbarPanel::Action;

} // namespace

TEST(SessionToolbar, ActionSetsByRoleAndFeatures) {
    struct Case {
        const char* what;
        bool presenter, organizer, recording;
        QList<int> numbers;
    };
    const Case cases[] = {
        {"presenter", true, false, true, {A::Pause, A::Record, A::Lock}},
        {"presenter without recording", true, false, false, {A::Pause, A::Lock}},
        {"viewer", false, false, true, {A::Zoom, A::Record}},
        {"viewer without recording", false, false, false, {A::Zoom}},
        {"organizer viewer", false, true, true, {A::Zoom, A::Record, A::Lock}},
    };
    for (const Case& c : cases) {
        ToolbarRig rig;
        rig.core.features[IPanelCore::PresenterRecording] = c.recording;
        rig.core.features[IPanelCore::ViewerRecording] = c.recording;
        rig.become(c.presenter, c.organizer);
        ASSERT_NE(rig.panel->toolbarWidget(), nullptr) << c.what;
        EXPECT_EQ(rig.numbers(), c.numbers) << c.what;
        EXPECT_EQ(rig.panel->mode(), c.presenter ? 1 : 2) << c.what;
    }
    // Outside a session the panel is not allowed and builds nothing.
    ToolbarRig idle;
    idle.panel->onSessionStateChanged();
    EXPECT_EQ(idle.panel->toolbarWidget(), nullptr);
    idle.panel->setPauseState(true); // no widget: nothing
}

TEST(SessionToolbar, RecordFollowsTheViewerFeatureAndKeepsItsState) {
    ToolbarRig rig;
    rig.become(false);
    EXPECT_EQ(rig.numbers(), (QList<int>{A::Zoom, A::Record}));
    rig.core.features[IPanelCore::ViewerRecording] = false;
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(rig.numbers(), (QList<int>{A::Zoom}));
    rig.core.recording = true;
    rig.core.features[IPanelCore::ViewerRecording] = true;
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(rig.numbers(), (QList<int>{A::Zoom, A::Record}));
    EXPECT_EQ(rig.tip(A::Record), QStringLiteral("Stop Recording"));
    // A role switch rebuilds the bar for the new role.
    rig.become(true);
    EXPECT_EQ(rig.numbers(), (QList<int>{A::Pause, A::Record, A::Lock}));
}

TEST(SessionToolbar, ClicksAndStates) {
    ToolbarRig rig;
    rig.become(true);
    SessionToolbarWidget* w = rig.panel->toolbarWidget();
    struct Click {
        int number;
        const char* before;
        const char* after;
    };
    const Click clicks[] = {
        {A::Pause, "Pause", "Continue"}, {A::Record, "Start Recording", "Stop Recording"}, {A::Lock, "Lock", "Unlock"}};
    for (const Click& c : clicks) {
        EXPECT_EQ(rig.tip(c.number), QString::fromLatin1(c.before));
        w->findAction(c.number)->trigger();
        EXPECT_EQ(rig.tip(c.number), QString::fromLatin1(c.after));
        w->findAction(c.number)->trigger();
        EXPECT_EQ(rig.tip(c.number), QString::fromLatin1(c.before));
    }
    rig.become(false);
    w = rig.panel->toolbarWidget();
    rig.core.stretched = true;
    rig.panel->setZoomState(true);
    EXPECT_EQ(rig.tip(A::Zoom), QStringLiteral("Zoom On"));
    w->findAction(A::Zoom)->trigger();
    EXPECT_FALSE(rig.core.stretched);
    EXPECT_EQ(rig.tip(A::Zoom), QStringLiteral("Zoom Off"));

    // End or quit asks first; Yes quits for a viewer.
    rig.panel->onToolBarAction(A::EndOrQuit);
    ASSERT_EQ(rig.core.questions.size(), 1);
    EXPECT_EQ(rig.core.questions[0], QStringLiteral("Are you sure you want to quit the session?"));
    rig.core.answers[0](true);
    EXPECT_EQ(rig.core.leaves, 1);
    EXPECT_EQ(rig.core.ends, 0);
}
