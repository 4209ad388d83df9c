#include "TraySteps.h"

#include "UiSteps.h"

#include "app/dialogs/JUXTray.h"
#include "app/dialogs/TrayManager.h"

#include <QAction>
#include <QMenu>

namespace velmio::scripted {

namespace {

TrayManager* g_tray = nullptr;

QString shownText(const QAction* action) {
    QString text = action->menu() ? action->menu()->title() : action->text();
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

const UiStepRegistration registration("tray-menu", [](const UiStep& step) {
    if (!g_tray || !g_tray->trayIcon()) {
        step.fail(QStringLiteral("no tray"));
        return;
    }
    // As a right-click does: the menu is prepared just before it shows.
    g_tray->trayIconActivated(QSystemTrayIcon::Context);
    QMenu* menu = g_tray->trayIcon()->contextMenu();
    if (step.target == QLatin1String("show")) {
        step.ok(menu ? describe(*menu) : QString());
    } else if (step.target == QLatin1String("tip")) {
        step.ok(g_tray->toolTip());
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

} // namespace

void setStepTray(TrayManager* tray) { g_tray = tray; }

} // namespace velmio::scripted
