// Steps on the session panels (participant list, chat, remote keyboard), registered with
// the scripted program's UI steps:
//
//   ui items <target>             the rows of a program combo box or of a tree, one answer:
//                                 "ui ok items <target> <row>;<row>..." where a combo row is
//                                 "<text>|<user data>|<icon colour>" and a tree row is
//                                 "<id>|<name>|<colour>|<mood tooltip>|<control>" (the icon
//                                 colours are the centre pixels as "#rrggbb", "-" without one)
//   ui pick <target> <text>       clicks the row of a program combo box whose text is <text>
//                                 (a disabled row fails), or chooses it in a Qt combo box
//   ui row-menu <target> <participant id> <entry>   on the participant tree (or a widget
//                                 inside its panel): makes the participant's row current and
//                                 triggers the row menu's entry of that text (a hidden or
//                                 disabled entry fails)
//   ui trigger <target> <text>    triggers the action of that text under the target (menus
//                                 of its buttons included)
//   ui contains <target> <text>   waits until the target's text contains <text>
//   ui actions <target>           the tooltips of the actions on the tool bars under the
//                                 target, in their order: "ui ok actions <target> <a>|<b>..."
//
// Texts are compared without the mnemonic '&'. GUI thread only.

#include "UiSteps.h"

#include "app/panels/SessionInformationWidget.h"
#include "app/widgets/QCustomComboBox.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace velmio::scripted {
namespace {

QString plainActionText(const QAction* action) { return asRead(action->text()).remove(QLatin1Char('&')); }

QString iconColour(const QIcon& icon) {
    if (icon.isNull())
        return QStringLiteral("-");
    QImage image = icon.pixmap(16, 16).toImage();
    if (image.isNull())
        return QStringLiteral("-");
    return QColor(image.pixel(image.width() / 2, image.height() / 2)).name();
}

QString comboRows(QCustomComboBox* box) {
    QStringList rows;
    QListWidget* list = box->listWidget();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        rows << QStringLiteral("%1|%2|%3")
                    .arg(asRead(item->text()), item->data(Qt::UserRole).toString(), iconColour(item->icon()));
    }
    return rows.join(QLatin1Char(';'));
}

QString treeRows(QTreeWidget* tree) {
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(row->data(1, Qt::UserRole).toString(), asRead(row->text(1)), iconColour(row->icon(0)),
                         row->toolTip(2), row->icon(3).isNull() ? QStringLiteral("-") : QStringLiteral("control"));
    }
    return rows.join(QLatin1Char(';'));
}

template <typename T>
T* ancestorOrChild(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return widget->findChild<T*>();
}

QString widgetText(QWidget* widget) {
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return asRead(edit->toPlainText());
    if (auto* box = qobject_cast<QCustomComboBox*>(widget))
        return asRead(box->shownText());
    return QString();
}

const UiStepRegistration items("items", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    if (auto* box = qobject_cast<QCustomComboBox*>(widget))
        return step.ok(comboRows(box));
    if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        return step.ok(treeRows(tree));
    step.fail(QStringLiteral("no rows"));
});

const UiStepRegistration pick("pick", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    auto* box = qobject_cast<QCustomComboBox*>(widget);
    if (auto* plain = qobject_cast<QComboBox*>(widget); plain && !box) {
        // Qt's own box (in a dialog): the row chosen from its list.
        if (!plain->isEnabled() || !plain->isVisible())
            return step.fail(QStringLiteral("disabled or hidden"));
        int row = plain->count() - 1;
        while (row >= 0 && asRead(plain->itemText(row)) != step.text)
            --row;
        if (row < 0)
            return step.fail(QStringLiteral("no row ") + step.text);
        plain->setCurrentIndex(row);
        emit plain->activated(row);
        emit plain->textActivated(plain->itemText(row));
        return step.ok();
    }
    if (!box)
        return step.fail(QStringLiteral("not a program combo box"));
    if (!box->isEnabled() || !box->isVisible())
        return step.fail(QStringLiteral("disabled or hidden"));
    QListWidget* list = box->listWidget();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (asRead(item->text()) != step.text)
            continue;
        if (!(item->flags() & Qt::ItemIsEnabled))
            return step.fail(QStringLiteral("row disabled"));
        box->onItemClicked(item);
        return step.ok();
    }
    step.fail(QStringLiteral("no row ") + step.text);
});

const UiStepRegistration rowMenu("row-menu", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    auto* panel = ancestorOrChild<SessionInformationWidget>(widget);
    if (!panel)
        return step.fail(QStringLiteral("no participant list"));
    const int id = step.words.value(0).toInt();
    const QString entry = QStringList(step.words.mid(1)).join(QLatin1Char(' '));
    QTreeWidgetItem* row = panel->findRow(id);
    if (!row)
        return step.fail(QStringLiteral("no row %1").arg(id));
    panel->tree()->setCurrentItem(row);
    if (!panel->updateRowActions(row))
        return step.fail(QStringLiteral("no menu"));
    QList<QAction*> actions = panel->rowMenu()->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (QMenu* sub = actions[i]->menu())
            actions += sub->actions();
    }
    for (QAction* action : actions) {
        if (action->isSeparator() || plainActionText(action) != entry)
            continue;
        if (!action->isVisible() || !action->isEnabled())
            return step.fail(QStringLiteral("entry hidden or disabled"));
        step.ok();
        action->trigger(); // may ask a question: the step has answered already
        return;
    }
    step.fail(QStringLiteral("no entry ") + entry);
});

const UiStepRegistration trigger("trigger", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    QList<QAction*> actions = widget->findChildren<QAction*>();
    actions += widget->actions();
    for (QAction* action : actions) {
        if (plainActionText(action) != step.text)
            continue;
        if (!action->isEnabled())
            return step.fail(QStringLiteral("disabled"));
        step.ok(action->isCheckable() ? (action->isChecked() ? QStringLiteral("unchecks") : QStringLiteral("checks"))
                                      : QString());
        action->trigger();
        return;
    }
    step.fail(QStringLiteral("no action ") + step.text);
});

const UiStepRegistration actions("actions", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    QStringList tips;
    for (QToolBar* bar : widget->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->isVisible())
                tips << action->toolTip();
    step.ok(tips.join(QLatin1Char('|')));
});

const UiStepRegistration contains("contains", [](const UiStep& step) {
    UiSteps* steps = &step.steps;
    const QString target = step.target;
    const QString text = step.text;
    // Answers once: as soon as the text shows, or with the last text at the deadline.
    auto* timer = new QTimer(QCoreApplication::instance());
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + steps->waitMs();
    auto look = [steps, target, text, timer, deadline, step]() {
        QWidget* widget = steps->resolve(target);
        const QString now = widget ? widgetText(widget) : QString();
        if (widget && now.contains(text)) {
            step.ok();
        } else if (QDateTime::currentMSecsSinceEpoch() > deadline) {
            step.fail(QStringLiteral("reads ") + now);
        } else {
            return;
        }
        timer->stop();
        timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, timer, look);
    timer->start(100);
});

} // namespace
} // namespace velmio::scripted
