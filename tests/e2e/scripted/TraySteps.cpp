#include "TraySteps.h"

#include "UiSteps.h"

#include "app/panels/MainWindow.h"
#include "app/tray/JUXTray.h"
#include "app/tray/PopupFrame.h"
#include "app/tray/TrayManager.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <utility>

namespace velmio::scripted {

namespace {

TrayManager* g_tray = nullptr;

QString shownText(const QAction* action) {
    QString text = asRead(action->menu() ? action->menu()->title() : action->text());
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

QString describe(const QMenu& menu) {
    QStringList out;
    for (QAction* a : menu.actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (!out.isEmpty() && out.last() != QLatin1String("-"))
                out.append(QStringLiteral("-"));
            continue;
        }
        QString text = shownText(a) + (a->menu() ? QStringLiteral(">") : QString());
        if (a->isChecked())
            text += QStringLiteral(" [x]");
        if (!a->isEnabled())
            text += QStringLiteral(" (off)");
        out.append(text);
    }
    while (!out.isEmpty() && out.last() == QLatin1String("-"))
        out.removeLast();
    return out.join(QLatin1Char('|'));
}

QAction* find(const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->isVisible() && !a->isSeparator() && shownText(a) == text)
            return a;
    return nullptr;
}

// Which of the tray's menus a popped menu is.
QString menuName(const QMenu* menu) {
    if (!menu)
        return QStringLiteral("none");
    const std::pair<QMenu*, const char*> named[] = {{g_tray->idleMenu(), "idle"},
                                                    {g_tray->viewerMenu(), "viewer"},
                                                    {g_tray->presenterMenu(), "presenter"},
                                                    {g_tray->busyMenu(), "busy"}};
    for (const auto& [candidate, name] : named)
        if (candidate == menu)
            return QString::fromLatin1(name);
    return QStringLiteral("other");
}

// The tray menu that is popped up on screen now (null: none).
QMenu* poppedMenu() {
    for (QMenu* menu : {g_tray->idleMenu(), g_tray->viewerMenu(), g_tray->presenterMenu(), g_tray->busyMenu()})
        if (menu && menu->isVisible())
            return menu;
    return nullptr;
}

// "<menu> <x> <y> <width> <height>[ checked]" of the entry at path in the popped menu (its
// submenu must be open for a second part); empty while there is none.
QString whereOnScreen(const QStringList& path) {
    QMenu* top = poppedMenu();
    QMenu* menu = top;
    QAction* action = nullptr;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!menu || !menu->isVisible())
            return QString();
        action = find(*menu, path[i]);
        if (!action)
            return QString();
        if (i + 1 < path.size())
            menu = action->menu();
    }
    if (!action)
        return QString();
    const QRect local = menu->actionGeometry(action);
    const QPoint origin = menu->mapToGlobal(local.topLeft());
    QString out = QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(menuName(top))
                      .arg(origin.x())
                      .arg(origin.y())
                      .arg(local.width())
                      .arg(local.height());
    if (action->isChecked())
        out += QStringLiteral(" checked");
    return out;
}

QString windowState(const QWidget& window) {
    if (!window.isVisible())
        return QStringLiteral("hidden");
    return window.isMinimized() ? QStringLiteral("minimised") : QStringLiteral("shown");
}

// ui tray-icon state: "available=<bool> shown=<bool> at=<x>,<y>,<w>,<h> window=<state>", the
// icon's global geometry as the tray embedded it (0,0,0,0 while it is not) and the main
// window shown, minimised or hidden.
const UiStepRegistration iconRegistration("tray-icon", [](const UiStep& step) {
    if (!g_tray || !g_tray->trayIcon()) {
        step.fail(QStringLiteral("no tray"));
        return;
    }
    if (step.target == QLatin1String("tooltip")) {
        step.ok(
            QStringLiteral("visible=%1 %2").arg(QToolTip::isVisible() ? "true" : "false", asRead(QToolTip::text())));
        return;
    }
    if (step.target != QLatin1String("state")) {
        step.fail(QStringLiteral("unknown"));
        return;
    }
    const JUXTray& icon = *g_tray->trayIcon();
    const QRect at = icon.geometry();
    step.ok(QStringLiteral("available=%1 shown=%2 at=%3,%4,%5,%6 window=%7")
                .arg(g_tray->isTrayAvailable() ? "true" : "false")
                .arg(icon.isVisible() ? "true" : "false")
                .arg(at.x())
                .arg(at.y())
                .arg(at.width())
                .arg(at.height())
                .arg(windowState(step.steps.window())));
});

const UiStepRegistration registration("tray-menu", [](const UiStep& step) {
    if (!g_tray || !g_tray->trayIcon()) {
        step.fail(QStringLiteral("no tray"));
        return;
    }
    if (step.target == QLatin1String("where")) {
        // Only looks: the menu a real click popped stays as it is. Waits (as "ui wait"
        // does) until the entry is on screen.
        const QStringList path = step.text.split(QLatin1Char('/'));
        const QString now = whereOnScreen(path);
        if (!now.isEmpty())
            return step.ok(now);
        UiSteps* steps = &step.steps;
        const UiStep copy = step;
        auto* timer = new QTimer(&steps->window());
        auto deadline = std::make_shared<QDeadlineTimer>(steps->waitMs());
        QObject::connect(timer, &QTimer::timeout, timer, [timer, copy, path, deadline] {
            const QString found = whereOnScreen(path);
            if (!found.isEmpty())
                copy.ok(found);
            else if (deadline->hasExpired())
                copy.fail(QStringLiteral("not on screen (popped: %1)").arg(menuName(poppedMenu())));
            else
                return;
            timer->stop();
            timer->deleteLater();
        });
        timer->start(50);
        return;
    }
    // As a right-click does: the menu is prepared just before it shows.
    g_tray->trayIconActivated(QSystemTrayIcon::Context);
    QMenu* menu = g_tray->trayIcon()->contextMenu();
    if (step.target == QLatin1String("show")) {
        step.ok(menu ? describe(*menu) : QString());
    } else if (step.target == QLatin1String("tip")) {
        step.ok(asRead(g_tray->toolTip()));
    } else if (step.target == QLatin1String("popup") && menu) {
        // Where a desktop has no tray to click: the menu opens at the given point of the
        // screen, as a right-click on an icon there would open it.
        menu->popup(QPoint(step.words.value(0).toInt(), step.words.value(1).toInt()));
        step.ok(menuName(menu));
    } else if (step.target == QLatin1String("panel")) {
        g_tray->onPanelAction();
        step.ok();
    } else if (step.target == QLatin1String("choose") && menu) {
        const QStringList path = step.text.split(QLatin1Char('/'));
        QAction* action = find(*menu, path.value(0));
        if (action && path.size() > 1)
            action = action->menu() ? find(*action->menu(), path.value(1)) : nullptr;
        if (!action || action->menu() || !action->isEnabled()) {
            step.fail(QStringLiteral("no enabled entry ") + step.text);
            return;
        }
        step.ok(step.text);
        action->trigger();
    } else {
        step.fail(QStringLiteral("unknown"));
    }
});

// ui tray-notice hold <ms>: the notice on the screen now stays for ms milliseconds from now
// (as a newer notice's time would keep it), so that it can be looked at on a slow machine.
const UiStepRegistration noticeRegistration("tray-notice", [](const UiStep& step) {
    if (!g_tray)
        return step.fail(QStringLiteral("no tray"));
    if (step.target != QLatin1String("hold"))
        return step.fail(QStringLiteral("unknown"));
    if (!g_tray->popup().isVisible())
        return step.fail(QStringLiteral("no notice on the screen"));
    g_tray->popup().showTimed(step.words.value(0).toInt());
    step.ok();
});

} // namespace

void setStepTray(TrayManager* tray) { g_tray = tray; }

} // namespace velmio::scripted
