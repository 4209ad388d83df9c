// Steps that find popups and menus on screen, for tests that open them with real input
// (xdotool on the program's X display) and look at the screen from outside:
//
//   ui where <target>             "<x> <y> <width> <height>": the widget's rectangle on the
//                                 screen (a hidden widget fails)
//   ui where <target> row <text>  the rectangle of the row (list, tree: any column) or the
//                                 menu entry whose text is <text>
//   ui where <target> cell <column> <text>   the rectangle of that column of the tree row
//                                 whose text is <text>
//   ui where <target> window      the rectangle of the target's window (its client area) as
//                                 the program has placed it
//   ui grab <target> <file>       writes what the target's window draws (its own picture,
//                                 transparent where it draws nothing or outside its shape)
//                                 to <file> as PNG and answers with the window's rectangle
//                                 on the screen: "<x> <y> <width> <height>"
//   ui cut <target>               the texts that the target's window cuts off (a label, a
//                                 button, a check box or a combo box too small for its text,
//                                 or reaching past its parent), "|" between them; nothing
//                                 after the target when every text fits
//
// The target "popup/active" names the popup that is open now (a combo box's list, a menu, a
// picker): the pop-up window that has the pointer and the keyboard; "popup/<target>" names
// the list of the program combo box <target>, open or not. Texts compare without the
// mnemonic '&'. GUI thread only.

#include "ScriptOutput.h"
#include "UiSteps.h"

#include "app/widgets/QCustomComboBox.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

namespace velmio::scripted {
namespace {

QString plain(const QString& text) { return asRead(text).remove(QLatin1Char('&')); }

QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect onScreen(const QWidget* widget, const QRect& local) {
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// The rectangle of the row or entry of that text (column -1: any column), null when none.
QRect rowOnScreen(QWidget* widget, const QString& text, int column) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator() && plain(action->text()) == text)
                return onScreen(menu, menu->actionGeometry(action));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            if (asRead(list->item(i)->text()) == text)
                return onScreen(list->viewport(), list->visualItemRect(list->item(i)));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            for (int c = 0; c < tree->columnCount(); ++c) {
                if (asRead(row->text(c)) != text)
                    continue;
                QRect cell = tree->visualItemRect(row);
                if (column >= 0)
                    cell = QRect(tree->header()->sectionViewportPosition(column), cell.y(),
                                 tree->header()->sectionSize(column), cell.height());
                return onScreen(tree->viewport(), cell);
            }
        }
    }
    return QRect();
}

const UiTargetRegistration popupTarget("popup", [](UiSteps& steps, const QString& rest) -> QWidget* {
    if (rest == QLatin1String("active"))
        return QApplication::activePopupWidget();
    auto* box = qobject_cast<QCustomComboBox*>(steps.resolve(rest));
    return box ? box->listWidget() : nullptr;
});

const UiStepRegistration where("where", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    if (!widget->isVisible())
        return step.fail(QStringLiteral("hidden"));
    const QString how = step.words.value(0);
    if (how.isEmpty())
        return step.ok(rectText(onScreen(widget, widget->rect())));
    if (how == QLatin1String("window"))
        return step.ok(rectText(onScreen(widget->window(), widget->window()->rect())));
    QRect found;
    if (how == QLatin1String("row"))
        found = rowOnScreen(widget, step.text.section(QLatin1Char(' '), 1), -1);
    else if (how == QLatin1String("cell"))
        found = rowOnScreen(widget, step.text.section(QLatin1Char(' '), 2), step.words.value(1).toInt());
    else
        return step.fail(QStringLiteral("row, cell or window, not ") + how);
    if (found.isNull())
        return step.fail(QStringLiteral("no row ") + step.text);
    step.ok(rectText(found));
});

const UiStepRegistration grab("grab", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    QWidget* window = widget->window();
    if (!window->isVisible())
        return step.fail(QStringLiteral("hidden"));
    QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Outside its shape a window shows what lies below it.
    if (const QRegion shape = window->mask(); !shape.isEmpty()) {
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (!shape.contains(QPoint(x, y)))
                    drawn.setPixel(x, y, 0);
    }
    if (!drawn.save(step.text, "PNG"))
        return step.fail(QStringLiteral("cannot write ") + step.text);
    step.ok(rectText(onScreen(window, window->rect())));
});

const UiStepRegistration cut("cut", [](const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return;
    step.ok(velmio::test::cutTexts(widget->window()).join(QLatin1Char('|')));
});

} // namespace
} // namespace velmio::scripted
