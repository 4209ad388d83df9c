// The tray: its menus for each role and session state, the give-control and
// switch-presenter submenus, remote control from the menu, icon and tooltip, notices and
// their popup, the one-second tick (expiry notices, timed start, connection watch) and the
// main window without a system tray.

#include "app/tray/PopupFrame.h"

#include "foundation/text/ForeignText.h"
#include "tests/support/TrayTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace velmio::test {
namespace {

QString joined(const QStringList& list) { return list.join(QLatin1Char('|')); }

// Presenter Ann (1) with viewers Bob (2) and Cy (3).
void threeInSession(TrayRig& rig) {
    rig.core.add(1, QStringLiteral("Ann"), true);
    rig.core.add(2, QStringLiteral("Bob"));
    rig.core.add(3, QStringLiteral("Cy"));
    rig.host.state = 1;
}

// This program plays a viewer of that session.
void asViewer(TrayRig& rig) {
    rig.core.presenter = false;
    rig.core.viewer = true;
}

QAction* entryFor(QMenu& menu, int id) {
    for (QAction* a : menu.actions())
        if (a->property(ParticipantMenus::IdProperty).toInt() == id)
            return a;
    return nullptr;
}

TEST(TrayManagerTest, EachRoleAndStateGetsItsMenu) {
    struct Case {
        const char* name;
        std::function<void(TrayRig&)> setUp;
        const char* expected;
    };
    const QString presenterMenu = QStringLiteral(
        "Panel [x]|-|Participant List|Switch Presenter>|Give Control>|-|Whiteboard|Chat|Application "
        "Selection|File Transfer|Settings|-|Pause Transmission|Recording|Lock Session|-|Scheduler|-|"
        "End Session");
    const Case cases[] = {
        {"idle", [](TrayRig& r) { r.core.presenter = false; },
         "Panel [x]|-|Join Session|-|Account Information|Settings|-|Exit"},
        {"presenter connecting", [](TrayRig& r) { r.host.state = 2; },
         "Panel [x]|-|Join Session (off)|-|Account Information|Settings|-|Exit (off)"},
        {"presenter in a session", [](TrayRig& r) { threeInSession(r); }, nullptr},
        {"presenter paused and locked",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.paused = r.core.locked = true;
         },
         "Panel [x]|-|Participant List|Switch Presenter>|Give Control>|-|Whiteboard|Chat|Application Selection|"
         "File Transfer|Settings|-|Pause Transmission [x]|Recording|Lock Session [x]|-|Scheduler|-|End Session"},
        {"presenter with a pending switch",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.switchPending = true;
         },
         "Panel [x]|-|Participant List|Cancel Switch Presenter|Give Control> (off)|-|Whiteboard|Chat|Application "
         "Selection|File Transfer|Settings|-|Pause Transmission|Recording|Lock Session|-|Scheduler|-|End Session"},
        {"organizer as viewer",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.presenter = false;
             r.core.viewer = r.core.organizer = true;
             r.core.features[IPanelCore::ViewerRecording] = false;
         },
         "Panel [x]|-|Participant List|Switch Presenter>|Give Control>|-|Whiteboard|Chat|Application Selection|"
         "File Transfer|Settings|-|Scheduler|-|End Session"},
        {"viewer",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.presenter = false;
             r.core.viewer = true;
         },
         "Panel [x]|-|Participant List|Whiteboard|Chat|Application Selection|File Transfer|Settings|-|Recording|-|"
         "Quit Session"},
        {"viewer awaiting the presenter",
         [](TrayRig& r) {
             r.core.presenter = false;
             r.core.viewer = true;
             r.host.state = 3;
             r.host.awaiting = true;
         },
         "Panel [x]|-|Participant List|Whiteboard|Chat|Application Selection|File Transfer|Settings|-|Recording "
         "(off)|-|Quit Session"},
        {"busy popup up",
         [](TrayRig& r) {
             threeInSession(r);
             r.host.busy = true;
         },
         "Panel [x]|Exit"},
    };
    for (const Case& c : cases) {
        TrayRig rig;
        c.setUp(rig);
        rig.tray.trayIconActivated(QSystemTrayIcon::Context);
        QMenu* shown = rig.tray.trayIcon()->contextMenu();
        ASSERT_NE(nullptr, shown) << c.name;
        const QString expected = c.expected ? QString::fromUtf8(c.expected) : presenterMenu;
        EXPECT_EQ(expected.toStdString(), joined(visibleEntries(*shown)).toStdString()) << c.name;
    }

    // A failed start enables the entries again at the next right-click.
    TrayRig rig;
    rig.host.state = 2;
    rig.tray.customizeMenu();
    rig.host.state = 0;
    rig.tray.customizeMenu();
    EXPECT_EQ("Panel [x]|-|Join Session|-|Account Information|Settings|-|Exit",
              joined(visibleEntries(*rig.tray.trayIcon()->contextMenu())).toStdString());
}

// The X11 tray icon pops its menu up at the click first and reports the click after. A menu
// whose entries the state changed since it was last prepared (the recording the session
// allows now) is made what the state asks for before it is measured and placed: below a
// tray at the screen's bottom-right corner it stands inside the screen at its first
// opening. A menu of another role than the state's gives way to the right one, there too.
TEST(TrayManagerTest, TheIconsMenuIsPreparedBeforeItIsPlaced) {
    TrayRig rig;
    threeInSession(rig);
    asViewer(rig);
    rig.core.features[IPanelCore::ViewerRecording] = false;
    rig.tray.customizeMenu();
    QMenu* viewerMenu = rig.tray.trayIcon()->contextMenu();
    ASSERT_EQ(rig.tray.viewerMenu(), viewerMenu);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint click = screen.bottomRight() - QPoint(6, 6);
    auto rightClick = [&](QMenu* popped) {
        popped->popup(click);
        rig.tray.trayIconActivated(QSystemTrayIcon::Context);
        QApplication::processEvents();
    };

    rig.core.features[IPanelCore::ViewerRecording] = true;
    rightClick(viewerMenu);
    EXPECT_TRUE(visibleEntries(*viewerMenu).contains(QStringLiteral("Recording")));
    EXPECT_TRUE(screen.contains(viewerMenu->geometry()))
        << viewerMenu->geometry().width() << "x" << viewerMenu->geometry().height() << "+" << viewerMenu->geometry().x()
        << "+" << viewerMenu->geometry().y();
    viewerMenu->hide();

    // The session ended before the refresh: the idle menu opens instead, inside the screen.
    rig.host.state = 0;
    rig.core.viewer = false;
    rightClick(viewerMenu);
    ASSERT_TRUE(waitUntil([&] { return rig.tray.idleMenu()->isVisible(); }));
    EXPECT_FALSE(viewerMenu->isVisible());
    EXPECT_TRUE(screen.contains(rig.tray.idleMenu()->geometry()));
    rig.tray.idleMenu()->hide();
}

TEST(TrayManagerTest, SubmenusListViewersOnlyWithTheirRules) {
    {
        // The presenter alone: no give-control entries, its own name disabled.
        TrayRig rig;
        rig.core.add(1, QStringLiteral("Ann"), true);
        rig.host.state = 1;
        rig.tray.customizeMenu();
        EXPECT_TRUE(visibleEntries(*rig.tray.giveControlMenu()).isEmpty());
        EXPECT_EQ("Ann (off)", joined(visibleEntries(*rig.tray.switchPresenterMenu())).toStdString());
    }
    {
        // No list at all (the organizer in a session that lost it).
        TrayRig rig;
        rig.core.presenter = false;
        rig.core.organizer = true;
        rig.host.state = 1;
        rig.tray.customizeMenu();
        EXPECT_EQ("«no viewers» (off)", joined(visibleEntries(*rig.tray.switchPresenterMenu())).toStdString());
    }
    {
        // Bob may do both; Cy is not active yet; Dee is the organizer without rights; "&" shows.
        TrayRig rig;
        threeInSession(rig);
        rig.core.find(3)->participantFlag = false;
        PanelParticipant& dee = rig.core.add(4, QStringLiteral("Dee & Co"), false, true);
        dee.canPresenter = dee.canRemoteControl = false;
        rig.tray.customizeMenu();
        EXPECT_EQ("Bob|Cy (off)|Dee && Co", joined(visibleEntries(*rig.tray.giveControlMenu())).toStdString());
        EXPECT_EQ("Bob|Cy (off)|Dee && Co", joined(visibleEntries(*rig.tray.switchPresenterMenu())).toStdString());
    }
}

TEST(TrayManagerTest, AnEntryActsOnItsOwnParticipantAfterAnotherLeft) {
    TrayRig rig;
    threeInSession(rig);
    rig.core.add(4, QStringLiteral("Dee"));
    rig.tray.customizeMenu();
    QAction* bobControl = entryFor(*rig.tray.giveControlMenu(), 2);
    QAction* cyControl = entryFor(*rig.tray.giveControlMenu(), 3);
    QAction* bobSwitch = entryFor(*rig.tray.switchPresenterMenu(), 2);
    QAction* deeSwitch = entryFor(*rig.tray.switchPresenterMenu(), 4);
    ASSERT_TRUE(bobControl && cyControl && bobSwitch && deeSwitch);

    rig.core.removeId(2); // Bob leaves while the menu stands
    bobControl->trigger();
    bobSwitch->trigger();
    cyControl->trigger();
    deeSwitch->trigger();
    EXPECT_EQ("grant 3|switch 4", joined(rig.core.calls).toStdString());
}

TEST(TrayManagerTest, RemoteControlIsGivenTakenBackAndAskedFor) {
    TrayRig rig;
    threeInSession(rig);
    rig.core.find(2)->hasRemoteControl = true;
    rig.tray.customizeMenu();
    // The holder's entry is checked and the Disable entry shows.
    EXPECT_EQ("Disable (Ctrl+F12)|-|Bob [x]|Cy", joined(visibleEntries(*rig.tray.giveControlMenu())).toStdString());
    entryFor(*rig.tray.giveControlMenu(), 2)->trigger();      // the holder: taken back
    entryFor(*rig.tray.giveControlMenu(), 3)->trigger();      // another viewer: granted
    rig.tray.giveControlMenu()->actions().first()->trigger(); // Disable
    rig.tray.startRemoteControl(9);                           // nobody
    EXPECT_EQ("stop 2|grant 3|stop 2", joined(rig.core.calls).toStdString());

    // The organizer who is not the presenter asks the presenter ('C').
    TrayRig organizer;
    threeInSession(organizer);
    organizer.core.presenter = false;
    organizer.core.viewer = organizer.core.organizer = true;
    organizer.core.ownId = 3;
    organizer.core.find(3)->isOrganizer = true;
    organizer.tray.customizeMenu();
    QAction* own = entryFor(*organizer.tray.giveControlMenu(), 3);
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(own->isEnabled());
    EXPECT_FALSE(entryFor(*organizer.tray.giveControlMenu(), 2)->isEnabled());
    own->trigger();
    EXPECT_EQ("request", joined(organizer.core.calls).toStdString());
}

TEST(TrayManagerTest, TheSessionEntriesOutsideTheMenus) {
    TrayRig rig;
    rig.core.ownId = 4;
    rig.tray.onMenuBecomePresenter(); // asks for the role for this participant
    rig.tray.onMenuCreateSession();   // starts at once with the standard profile
    rig.tray.onMenuJoinSession();     // a presenter role left over from a failed start goes
    EXPECT_EQ("switch 4|quick start|presenter flag cleared", joined(rig.core.calls).toStdString());
    EXPECT_FALSE(rig.core.presenter);
    // Recording from the tray goes to the recorder's folder.
    rig.core.calls.clear();
    rig.tray.onRecording();
    rig.tray.onRecording();
    EXPECT_EQ("record in /recordings/|record stop", joined(rig.core.calls).toStdString());
}

TEST(TrayManagerTest, IconAndTooltipFollowRoleAndState) {
    struct Case {
        const char* name;
        std::function<void(TrayRig&)> setUp;
        const char* icon;
        bool blinking;
        const char* tip;
    };
    const Case cases[] = {
        {"idle", [](TrayRig& r) { r.core.presenter = false; }, "jux_icon", false, "Velmio"},
        {"creating", [](TrayRig& r) { r.host.state = 2; }, "ti_connecting", true, "Velmio is creating a session."},
        {"reconnecting", [](TrayRig& r) { r.host.state = 4; }, "ti_connecting", true, "Velmio is reconnecting."},
        {"alone",
         [](TrayRig& r) {
             r.core.add(1, QStringLiteral("Ann"), true);
             r.host.state = 1;
         },
         "ti_active", false, "Session ID: 123-456-789 \nParticipants: 0"},
        {"with viewers and a password",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.password = QStringLiteral("s3cret");
         },
         "ti_viewers", false, "Session ID: 123-456-789 Password: ********\nParticipants: 2"},
        {"paused",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.paused = true;
         },
         "ti_viewers", true, "Session ID: 123-456-789 \nParticipants: 2"},
        {"remote control",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.find(2)->name = QStringLiteral("<b>x</b>");
             r.core.find(2)->hasRemoteControl = true;
         },
         "ti_remote_control", false,
         "Remote keyboard and mouse control by <b>x</b>.\nPress Ctrl + F12 to regain keyboard and mouse control."},
        {"switching",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.switchPending = true;
             r.host.switchTarget = QStringLiteral("Cy");
         },
         "ti_switching_presenter", true, "Switching presenter to Cy."},
        {"viewer",
         [](TrayRig& r) {
             threeInSession(r);
             r.core.presenter = false;
             r.core.viewer = true;
             r.core.ownName = QStringLiteral("Bob");
         },
         "ti_viewer", false, "Presenter Name: Ann\nYour Name: Bob\nSession ID: 123-456-789"},
        {"viewer joining",
         [](TrayRig& r) {
             r.core.presenter = false;
             r.core.viewer = true;
             r.host.state = 3;
         },
         "ti_viewer", false, "Velmio"},
    };
    for (const Case& c : cases) {
        TrayRig rig;
        c.setUp(rig);
        rig.tray.setAppropriateIconAndTooltip(1);
        JUXTray& icon = *rig.tray.trayIcon();
        EXPECT_EQ(QStringLiteral(":/images/tray/%1.png").arg(QLatin1String(c.icon)).toStdString(),
                  icon.iconPath().toStdString())
            << c.name;
        EXPECT_EQ(c.blinking, icon.isBlinking()) << c.name;
        EXPECT_EQ(c.tip, ForeignText::withoutBidiControls(rig.tray.toolTip()).toStdString()) << c.name;
        EXPECT_FALSE(rig.tray.toolTip().contains(QStringLiteral("s3cret"))) << c.name;
        EXPECT_FALSE(QIcon(icon.iconPath()).isNull()) << c.name;
    }
    // Each name stands in its own direction, between marks of the sentence's: "Cy." keeps
    // its full stop at its end in a right-to-left sentence too.
    struct Named {
        const char* what;
        std::function<void(TrayRig&)> name; // names someone "Cy."
    };
    const Named named[] = {
        {"switch target",
         [](TrayRig& r) {
             r.core.switchPending = true;
             r.host.switchTarget = QStringLiteral("Cy.");
         }},
        {"control holder",
         [](TrayRig& r) {
             r.core.find(2)->name = QStringLiteral("Cy.");
             r.core.find(2)->hasRemoteControl = true;
         }},
        {"presenter",
         [](TrayRig& r) {
             r.core.find(1)->name = QStringLiteral("Cy.");
             r.core.presenter = false;
             r.core.viewer = true;
         }},
    };
    for (const Named& c : named) {
        TrayRig rig;
        threeInSession(rig);
        c.name(rig);
        rig.tray.setAppropriateIconAndTooltip(1);
        EXPECT_TRUE(rig.tray.toolTip().contains(QStringLiteral("\u200E\u202ACy.\u202C\u200E")))
            << c.what << ": " << rig.tray.toolTip().toStdString();
    }
    // A name that looks like markup reaches the icon's tooltip as plain text.
    TrayRig rig;
    threeInSession(rig);
    rig.core.find(2)->name = QStringLiteral("<b>x</b>");
    rig.core.find(2)->hasRemoteControl = true;
    rig.tray.setAppropriateIconAndTooltip(1);
    EXPECT_TRUE(rig.tray.trayIcon()->toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
}

TEST(TrayManagerTest, BlinkingShowsTwoPhasesAndHidesOne) {
    TrayRig rig;
    JUXTray& icon = *rig.tray.trayIcon();
    icon.setBlinkingIcon(QString()); // the default image
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        icon.doBlink();
        seen.append(icon.iconPath().isEmpty() ? QStringLiteral("-") : QStringLiteral("i"));
    }
    EXPECT_EQ("i|i|-|i|i|-", joined(seen).toStdString());
    icon.stopBlinking();
    icon.doBlink();
    EXPECT_TRUE(icon.iconPath().isEmpty()); // kept as it was; the caller sets the next icon
    EXPECT_FALSE(icon.isBlinking());
}

// --- Notices ---

struct NoticeLog {
    explicit NoticeLog(TrayManager& tray) {
        QObject::connect(&tray.popup(), &PopupFrame::noticeShown, &tray.popup(), [this](const QString& text, int ms) {
            texts.append(text);
            durations.append(ms);
        });
    }
    QStringList texts;
    QList<int> durations;
};

TEST(TrayManagerTest, NoticesFollowTheRolesSwitchAndEachStaysItsFullTime) {
    TrayRig rig;
    threeInSession(rig);
    NoticeLog log(rig.tray);
    rig.tray.showNotification(QString());
    rig.host.notifications = false;
    rig.tray.showNotification(QStringLiteral("muted"));
    EXPECT_TRUE(log.texts.isEmpty());
    EXPECT_FALSE(rig.tray.popup().isVisible());

    rig.host.notifications = true;
    rig.tray.showNotification(QStringLiteral("<b>first</b>"));
    EXPECT_TRUE(rig.tray.popup().isVisible());
    EXPECT_EQ(Qt::PlainText, rig.tray.popup().messageLabel()->textFormat());
    // Once a part of the first notice's time has run, the newer notice has its own 4000 ms,
    // not what remained of the first (less what has run since it was shown).
    ASSERT_TRUE(waitUntil([&] { return rig.tray.popup().remainingMs() < 3500; }));
    const auto shown = std::chrono::steady_clock::now();
    rig.tray.showNotification(QStringLiteral("second"));
    EXPECT_GE(rig.tray.popup().remainingMs(), 4000 - msSince(shown) - 1);
    EXPECT_EQ("<b>first</b>|second", joined(log.texts).toStdString());
    EXPECT_EQ((QList<int>{4000, 4000}), log.durations);

    // From another thread the notice is carried to the GUI thread.
    std::thread worker([&] { rig.tray.showNotification(QStringLiteral("from the session thread")); });
    worker.join();
    ASSERT_TRUE(waitUntil([&] { return log.texts.size() >= 3; }));
    ASSERT_EQ(3, log.texts.size());
    EXPECT_EQ("from the session thread", log.texts.last().toStdString());

    // The popup stands in the bottom-right corner of the available area, origin counted.
    TrayRig placed;
    DialogPlacement::setWorkAreaSource([] { return QRect(100, 50, 1000, 700); });
    placed.tray.showNotification(QStringLiteral("placed"));
    DialogPlacement::setWorkAreaSource(nullptr);
    EXPECT_EQ(QRect(100 + 1000 - 208 - 1, 50 + 700 - 90 - 1, 208, 90), placed.tray.popup().geometry());
}

// Notices that come together (a viewer made organizer as the old organizer leaves hears
// both at once) are each readable: the popup shows them one under the other, each its full
// time; a text that stands already is not shown again.
TEST(TrayManagerTest, NoticesThatComeTogetherAreEachShownOnceAndReadable) {
    TrayRig rig;
    threeInSession(rig);
    asViewer(rig);
    NoticeLog log(rig.tray);
    const QString organizer = QStringLiteral("You are the new session organizer.");
    const QString left = QStringLiteral("Ann\nhas left the session.");
    rig.tray.showNotification(organizer);
    rig.tray.showNotification(left);
    rig.tray.showNotification(organizer); // the viewer's control channel's copy
    const QString text = rig.tray.popup().message();
    EXPECT_EQ(1, text.count(organizer)) << text.toStdString();
    EXPECT_EQ(1, text.count(left)) << text.toStdString();
    EXPECT_LT(text.indexOf(organizer), text.indexOf(left)) << "in the order they came";
    EXPECT_EQ((organizer + QStringLiteral("|") + left).toStdString(), joined(log.texts).toStdString());
    EXPECT_EQ("You are the new session organizer. / Ann has left the session.",
              rig.tray.popup().windowTitle().toStdString());
    // No line of either cut.
    QLabel* label = rig.tray.popup().messageLabel();
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_LE(label->geometry().bottom(), rig.tray.popup().height());
}

// The popup itself: at most three notices at once, the next waiting for the first place a
// notice whose time is over leaves, then standing its own full time; a flood keeps the
// newest waiting ones; the popup goes with the last notice.
TEST(TrayManagerTest, TheNoticePopupQueuesWhatDoesNotFit) {
    PopupFrame popup(nullptr, Qt::Window);
    popup.notice(QStringLiteral("alone"), 20);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(waitUntil([&] { return !popup.isVisible(); }));
    EXPECT_EQ(-1, popup.remainingMs());

    QStringList appeared;
    QObject::connect(&popup, &PopupFrame::noticeShown, &popup,
                     [&](const QString& text, int) { appeared.append(text); });
    popup.notice(QStringLiteral("short"), 50);
    for (const char* text : {"b", "c", "d"})
        popup.notice(QString::fromLatin1(text), 60000);
    EXPECT_EQ("short|b|c", joined(popup.shownNotices()).toStdString());
    EXPECT_EQ("d", joined(popup.waitingNotices()).toStdString());
    EXPECT_EQ("d", popup.latestNotice().toStdString());
    popup.notice(QStringLiteral("d"), 60000); // waits already
    EXPECT_EQ("d", joined(popup.waitingNotices()).toStdString());

    ASSERT_TRUE(waitUntil([&] { return popup.shownNotices().contains(QStringLiteral("d")); }));
    EXPECT_EQ("b|c|d", joined(popup.shownNotices()).toStdString());
    EXPECT_GT(popup.remainingMs(), 50000) << "d stands its own time from when it appeared";
    EXPECT_EQ("short|b|c|d", joined(appeared).toStdString());

    for (int i = 0; i < PopupFrame::kMostWaiting + 5; ++i)
        popup.notice(QStringLiteral("flood %1").arg(i), 60000);
    const QStringList waiting = popup.waitingNotices();
    ASSERT_EQ(PopupFrame::kMostWaiting, waiting.size());
    EXPECT_EQ(QStringLiteral("flood %1").arg(PopupFrame::kMostWaiting + 4), waiting.last());

    // Held for a moment (as the scripted program's step does), then gone with its notices.
    popup.showTimed(30);
    QApplication::processEvents();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(waitUntil([&] { return popup.shownNotices().contains(QStringLiteral("flood 5")); }));
}

// --- The tick ---

TEST(TrayManagerTest, ExpiryNoticesShowOnceEachEvenWhenATickSkipsTheSecond) {
    TrayRig rig;
    threeInSession(rig);
    NoticeLog log(rig.tray);
    QList<qint64> published;
    QObject::connect(rig.tray.trayIcon(), &JUXTray::checkExpiredTime, [&](qint64 left) { published.append(left); });
    rig.host.expiry = rig.nowMs / 1000 + 603;
    rig.ticks(2);         // 601 left
    rig.ticks(1, 2000);   // 599: the ten-minute second was skipped
    rig.ticks(1, 299000); // exactly 300
    rig.ticks(1);
    rig.ticks(1, 300000); // 0: the one-minute mark crossed on its way
    rig.ticks(3);
    EXPECT_EQ((QList<qint64>{602, 601, 599, 300, 299, -1, -2, -3, -4}), published);
    EXPECT_EQ("Session will expire in\n10 minutes.|Session will expire in\n5 minutes.",
              joined(log.texts).toStdString());

    // A new expiry time warns again; a time exactly on a mark warns.
    rig.host.expiry = rig.nowMs / 1000 + 61;
    rig.ticks(1);
    EXPECT_EQ("Session will expire in\none minute.", log.texts.last().toStdString());

    // No limit: 0 every second; a viewer hears nothing.
    published.clear();
    rig.host.expiry = 0;
    rig.ticks(2);
    EXPECT_EQ((QList<qint64>{0, 0}), published);
    rig.core.presenter = false;
    rig.core.viewer = true;
    rig.host.expiry = rig.nowMs / 1000 + 601;
    const int notices = log.texts.size();
    rig.ticks(3);
    EXPECT_EQ((QList<qint64>{0, 0}), published);
    EXPECT_EQ(notices, log.texts.size());
}

TEST(TrayManagerTest, TheTimedStartIsCheckedEachSecondOnlyWithoutARole) {
    TrayRig rig;
    rig.core.presenter = false;
    rig.ticks(2);
    EXPECT_EQ((QList<int64_t>{rig.nowMs / 1000 - 1, rig.nowMs / 1000}), rig.host.autoChecks);
    rig.core.viewer = true;
    rig.ticks(1);
    rig.core.viewer = false;
    rig.core.presenter = true;
    rig.ticks(1);
    EXPECT_EQ(2, rig.host.autoChecks.size());
}

TEST(TrayManagerTest, TheConnectionWatchWarnsOnceDimsAndClears) {
    TrayRig rig;
    threeInSession(rig);
    asViewer(rig);
    NoticeLog log(rig.tray);
    const QString lost = QStringLiteral("Connection with the server has been lost. Trying to restore it.");
    rig.host.state = 4;
    rig.tray.connectionLost(false);
    rig.ticks(15);
    EXPECT_TRUE(log.texts.isEmpty());
    rig.ticks(1);
    EXPECT_EQ(lost, log.texts.value(0));
    EXPECT_TRUE(rig.host.dimmed);
    rig.ticks(5);
    EXPECT_EQ(1, log.texts.size());
    for (int i = 0; i < 5; ++i)
        rig.tray.trayIcon()->stepReconnectAnimation();
    EXPECT_EQ((QList<int>{1, 2, 3, 4, 1}), rig.host.counters);
    rig.host.state = 1; // reconnected
    rig.ticks(1);
    EXPECT_FALSE(rig.host.dimmed);
    EXPECT_EQ(0, rig.host.counters.last());

    // The presenter's watch: the notice only, once; a session back in time shows none.
    TrayRig presenter;
    NoticeLog presenterLog(presenter.tray);
    presenter.host.state = 5;
    presenter.tray.connectionLost(true);
    presenter.ticks(20);
    presenter.host.state = 1;
    presenter.tray.connectionLost(true);
    presenter.ticks(20);
    EXPECT_EQ(QStringList{lost}, presenterLog.texts);
    EXPECT_FALSE(presenter.host.dimmed);
}

// Without a main window the notice popup, which always exists, carries the language change
// to the menus.
TEST(TrayManagerTest, WithoutAMainWindowThePopupsLanguageChangeRetranslates) {
    TrayRig rig;
    QEvent change(QEvent::LanguageChange);
    rig.tray.panelAction()->setText(QStringLiteral("stale"));
    QApplication::sendEvent(&rig.tray.popup(), &change);
    EXPECT_EQ("Panel", rig.tray.panelAction()->text().toStdString());
}

TEST(TrayManagerTest, WithoutATrayTheMainWindowIsMinimisedNeverHidden) {
    TrayRig rig;
    MainWindow window(rig.core, nullptr);
    TrayManager tray(rig.core, rig.host, rig.menus, &window);
    tray.setTrayAvailableProbe([] { return false; });
    tray.createTrayIcon();
    window.show();
    tray.onPanelAction();
    EXPECT_TRUE(window.isMinimized() || !window.isHidden());
    EXPECT_FALSE(window.isHidden());
    EXPECT_FALSE(tray.panelAction()->isChecked());
    tray.onPanelAction();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tray.panelAction()->isChecked());

    // A language change of the window reaches the menus; the popup's copy of the same change
    // (Qt sends one to each window) does not retranslate them a second time.
    QEvent change(QEvent::LanguageChange);
    tray.panelAction()->setText(QStringLiteral("stale"));
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ("Panel", tray.panelAction()->text().toStdString());
    tray.panelAction()->setText(QStringLiteral("stale"));
    QApplication::sendEvent(&tray.popup(), &change);
    EXPECT_EQ("stale", tray.panelAction()->text().toStdString());

    // With a tray the window may go; the icon brings it back, with the busy popup.
    tray.setTrayAvailableProbe([] { return true; });
    tray.toggleMainWindow();
    EXPECT_TRUE(window.isHidden() || window.isMinimized());
    rig.host.busy = true;
    tray.trayIconActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(1, rig.host.busyShown);
}

// The Panel entry is ticked exactly while the window is on the screen, also when the window
// manager or the program (not the menu) shows, minimises or hides it; a window that starts
// hidden starts unticked.
TEST(TrayManagerTest, ThePanelEntryFollowsTheWindowWhoeverMovesIt) {
    TrayRig rig;
    MainWindow window(rig.core, nullptr);
    TrayManager tray(rig.core, rig.host, rig.menus, &window);
    tray.setTrayAvailableProbe([] { return true; });
    tray.createTrayIcon();
    EXPECT_FALSE(tray.panelAction()->isChecked()); // not shown yet (a start with -asp)
    window.show();
    EXPECT_TRUE(tray.panelAction()->isChecked());
    window.setWindowState(Qt::WindowMinimized); // as the window manager's minimise arrives
    EXPECT_TRUE(waitUntil([&] { return !tray.panelAction()->isChecked(); }));
    window.setWindowState(Qt::WindowNoState);
    window.show();
    EXPECT_TRUE(waitUntil([&] { return tray.panelAction()->isChecked(); }));
    window.hide();
    EXPECT_FALSE(tray.panelAction()->isChecked());
}

// A double click on the icon arrives as a single click (Trigger) and then a double click;
// whatever the window's state before, the user ends up with it shown.
TEST(TrayManagerTest, ADoubleClickOnTheIconAlwaysEndsWithTheWindowShown) {
    using Reason = QSystemTrayIcon::ActivationReason;
    struct Case {
        const char* name;
        bool shownBefore;
        std::vector<Reason> clicks;
        bool shownAfter;
    };
    const Case cases[] = {
        {"a click sends the shown window away", true, {QSystemTrayIcon::Trigger}, false},
        {"a click brings the window back", false, {QSystemTrayIcon::Trigger}, true},
        {"a double click on the shown window", true, {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}, true},
        {"a double click on the window sent away",
         false,
         {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrayRig rig;
        MainWindow window(rig.core, nullptr);
        TrayManager tray(rig.core, rig.host, rig.menus, &window);
        tray.setTrayAvailableProbe([] { return true; });
        tray.createTrayIcon();
        window.show();
        if (!c.shownBefore)
            tray.toggleMainWindow();
        ASSERT_EQ(c.shownBefore, !window.isHidden() && !window.isMinimized());
        for (Reason reason : c.clicks)
            tray.trayIconActivated(reason);
        EXPECT_EQ(c.shownAfter, !window.isHidden() && !window.isMinimized());
        EXPECT_EQ(c.shownAfter, tray.panelAction()->isChecked());
    }
}

} // namespace
} // namespace velmio::test
