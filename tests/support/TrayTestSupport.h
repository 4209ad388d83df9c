#pragma once
// Helpers of the tray tests: a fake tray host (session state, busy flag, expiry, timed
// start and the viewer window's indication recorded), a fake clock, and a tray built over
// the panels' fake session controller with its timers stopped.

#include "app/panels/ParticipantMenus.h"
#include "app/tray/ITrayHost.h"
#include "app/tray/JUXTray.h"
#include "app/tray/TrayManager.h"

#include "app/widgets/DialogPlacement.h"
#include "foundation/text/ForeignText.h"
#include "tests/support/SessionPanelTestSupport.h"

#include <QAction>
#include <QMenu>

#include <QStringList>

#include <memory>

namespace velmio::test {

class FakeTrayHost : public ITrayHost {
public:
    int sessionState() const override { return state; }
    bool isBusy() const override { return busy; }
    bool isAwaitingPresenter() const override { return awaiting; }
    bool notificationsEnabled() const override { return notifications; }
    int64_t sessionExpiryTime() const override { return expiry; }
    QString switchTargetName() const override { return switchTarget; }
    void resetSwitchTarget() override { switchTarget.clear(); }
    void checkAutoSession(int64_t now) override { autoChecks.append(now); }
    void setViewerDimmed(bool on) override { dimmed = on; }
    void setViewerBlinkCounter(int counter) override { counters.append(counter); }
    void showBusyAgain() override { ++busyShown; }
    void hideBusy() override { ++busyHidden; }

    int state = 0;
    bool busy = false, awaiting = false, notifications = true, dimmed = false;
    int64_t expiry = 0;
    QString switchTarget;
    QList<int64_t> autoChecks;
    QList<int> counters;
    int busyShown = 0, busyHidden = 0;
};

// A controller, a host and a tray whose timers stand still; the clock is now_ms.
struct TrayRig {
    TrayRig() : menus(core), tray(core, host, menus, nullptr) {
        tray.setTrayAvailableProbe([] { return false; });
        tray.createTrayIcon();
        tray.trayIcon()->setTimersRunning(false);
        tray.trayIcon()->setClock([this] { return nowMs; });
    }
    // Seconds pass one tick at a time (the clock moves first).
    void ticks(int count, int64_t stepMs = 1000) {
        for (int i = 0; i < count; ++i) {
            nowMs += stepMs;
            tray.trayIcon()->tick();
        }
    }

    FakeSessionCore core;
    FakeTrayHost host;
    ParticipantMenus menus;
    TrayManager tray;
    int64_t nowMs = 1700000000000;
};

// The texts of a menu's visible entries, "-" for a separator, "[x]" for a checked entry and
// "(off)" for a disabled one; submenus by their title.
inline QStringList visibleEntries(const QMenu& menu) {
    QStringList out;
    for (QAction* a : menu.actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (!out.isEmpty() && out.last() != QLatin1String("-"))
                out.append(QStringLiteral("-"));
            continue;
        }
        // A participant's name stands embedded in its own direction; the entries are
        // compared as read.
        QString text = ForeignText::withoutBidiControls(a->menu() ? a->menu()->title() + QStringLiteral(">")
                                                                  : a->text());
        if (a->isChecked())
            text += QStringLiteral(" [x]");
        if (!a->isEnabled())
            text += QStringLiteral(" (off)");
        out.append(text);
    }
    while (!out.isEmpty() && out.last() == QLatin1String("-"))
        out.removeLast();
    return out;
}

} // namespace velmio::test
