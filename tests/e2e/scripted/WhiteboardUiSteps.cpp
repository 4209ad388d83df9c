// The scripted program's steps on the whiteboard (panel 15), after the word "ui":
//
//   ui wb-grant 15 <name>          the presenter gives <name> the drawing right the way a
//                                  user does: a click on the participants button, then a
//                                  click on the name's entry in the menu that opens (twice
//                                  when the first click took a right held since joining);
//                                  "ui ok wb-grant 15 checked after <n> click(s)"
//   ui wb-draw 15 <x y>...         a left-button stroke with the pen on this program's
//                                  drawing surface through the points (surface pixels);
//                                  answered with the points in the presenter's picture
//                                  ("ui ok wb-draw 15 x,y x,y ...")
//   ui wb-text 15 <x> <y> <text>   the text button, <text> typed into the viewer's text
//                                  window, its OK, then a left click at (x, y) on the
//                                  surface that places it; answered with the point in the
//                                  presenter's picture, the text picture's size and where
//                                  its letters are in it ("ui ok wb-text 15 x,y wxh x,y wxh")
//   ui wb-image 15 <file>          the whiteboard image this program publishes for its
//                                  captured frames, as PNG ("ui ok wb-image 15 <w>x<h>";
//                                  an empty picture when nothing is published)
//
// GUI thread.

#include "UiSteps.h"

#include "app/core/controller/Jux.h"
#include "app/whiteboard/GTextViewer.h"
#include "app/whiteboard/HighlightToolbar.h"
#include "app/whiteboard/LayeredWindow.h"
#include "app/whiteboard/ViewerTextEdit.h"
#include "app/widgets/QCustomTextEdit.h"
#include "foundation/text/ForeignText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace velmio::scripted {

namespace {

HighlightToolbar* toolbarOf(const UiStep& step) {
    QWidget* widget = step.widget();
    if (!widget)
        return nullptr;
    auto* bar = qobject_cast<HighlightToolbar*>(widget);
    if (!bar)
        step.fail(QStringLiteral("not the whiteboard's tool bar"));
    return bar;
}

// The drawing surface of this program (one at a time).
LayeredWindow* surface(const UiStep& step) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<LayeredWindow*>(w))
            return found;
    step.fail(QStringLiteral("no drawing surface"));
    return nullptr;
}

int surfaceCount() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<LayeredWindow*>(w) != nullptr;
    return n;
}

QString pointText(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

// One click on the participants button, then one on the entry of that name.
bool clickEntry(const UiStep& step, HighlightToolbar* bar, QAction** clicked) {
    QTest::mouseClick(bar->participantsButton(), Qt::LeftButton, Qt::NoModifier,
                      bar->participantsButton()->rect().center());
    QMenu* menu = bar->participantsMenu();
    if (!menu || !menu->isVisible()) {
        step.fail(QStringLiteral("the participants menu did not open"));
        return false;
    }
    if (!QTest::qWaitForWindowExposed(menu, 5000)) {
        step.fail(QStringLiteral("the participants menu is not on the screen"));
        return false;
    }
    for (QAction* action : menu->actions()) {
        // An entry shows the name in its own direction, its '&' doubled.
        if (ForeignText::withoutBidiControls(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) !=
            step.text)
            continue;
        // The pointer comes to the entry first (a menu takes no release from a pointer that
        // has not moved since it opened).
        const QRect entry = menu->actionGeometry(action);
        QTest::mouseMove(menu, entry.topLeft() + QPoint(2, 2));
        QTest::mouseMove(menu, entry.center());
        bool triggered = false;
        QObject::connect(menu, &QMenu::triggered, menu, [&triggered, action](QAction* a) { triggered = a == action; });
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
        QObject::disconnect(menu, &QMenu::triggered, menu, nullptr);
        if (!triggered) {
            step.fail(QStringLiteral("the entry took no click"));
            return false;
        }
        *clicked = action;
        return true;
    }
    menu->hide();
    step.fail(QStringLiteral("no entry ") + step.text);
    return false;
}

// Clicks the entry; when that took a right the participant held already (granted on
// joining), a second click gives it again.
const UiStepRegistration grant("wb-grant", [](const UiStep& step) {
    HighlightToolbar* bar = toolbarOf(step);
    if (!bar)
        return;
    if (!bar->participantsButton()->isEnabled())
        return step.fail(QStringLiteral("the participants button is disabled"));
    QAction* entry = nullptr;
    if (!clickEntry(step, bar, &entry))
        return;
    int clicks = 1;
    if (!entry->isChecked()) {
        if (!clickEntry(step, bar, &entry))
            return;
        ++clicks;
    }
    step.ok(QStringLiteral("%1 after %2 %3")
                .arg(entry->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"))
                .arg(clicks)
                .arg(clicks == 1 ? QStringLiteral("click") : QStringLiteral("clicks")));
});

const UiStepRegistration draw("wb-draw", [](const UiStep& step) {
    if (!toolbarOf(step))
        return;
    LayeredWindow* board = surface(step);
    if (!board)
        return;
    QList<QPoint> points;
    for (int i = 0; i + 1 < step.words.size(); i += 2)
        points << QPoint(step.words[i].toInt(), step.words[i + 1].toInt());
    if (points.size() < 2)
        return step.fail(QStringLiteral("a stroke needs two points"));
    if (!board->isVisible() || !board->currentShape())
        return step.fail(QStringLiteral("no tool on the drawing surface (shown %1, tool %2, viewer window shown %3)")
                             .arg(board->isVisible() ? 1 : 0)
                             .arg(board->tool())
                             .arg(board->parentWidget() ? (board->parentWidget()->isVisible() ? 1 : 0) : -1) +
                         QStringLiteral(" surfaces %1").arg(surfaceCount()));
    const ViewMapping mapping = board->viewMapping();
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, points.front());
    for (int i = 1; i < points.size(); ++i) {
        // A move with the button held (QTest::mouseMove carries no buttons).
        QMouseEvent move(QEvent::MouseMove, QPointF(points[i]), board->mapToGlobal(QPointF(points[i])), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
    QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, points.back());
    QStringList mapped;
    for (QPoint p : points)
        mapped << pointText(mapping.mapPoint(p));
    step.ok(mapped.join(QLatin1Char(' ')));
});

const UiStepRegistration text("wb-text", [](const UiStep& step) {
    HighlightToolbar* bar = toolbarOf(step);
    if (!bar)
        return;
    LayeredWindow* board = surface(step);
    if (!board)
        return;
    if (step.words.size() < 3)
        return step.fail(QStringLiteral("wb-text needs x, y and a text"));
    const QPoint at(step.words[0].toInt(), step.words[1].toInt());
    const QString typed = step.text.section(QLatin1Char(' '), 2);
    QTest::mouseClick(bar->textButton(), Qt::LeftButton, Qt::NoModifier, bar->textButton()->rect().center());
    ViewerTextEdit* editor = board->viewerTextEdit();
    if (!editor || !editor->isVisible())
        return step.fail(QStringLiteral("the text window did not open"));
    QTest::keyClicks(editor->textEdit(), typed);
    QTest::mouseClick(editor->okButton(), Qt::LeftButton, Qt::NoModifier, editor->okButton()->rect().center());
    GTextViewer* waiting = board->viewerText();
    if (!waiting)
        return step.fail(QStringLiteral("no text to place"));
    const QSize size = waiting->image().size();
    // Where the letters are in the picture (the rest is transparent).
    QRect ink;
    const QImage& rendered = waiting->image();
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (qAlpha(rendered.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    const QPoint mapped = board->viewMapping().mapPoint(at);
    QTest::mouseMove(board, at);
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, at);
    step.ok(pointText(mapped) + QStringLiteral(" %1x%2 %3,%4 %5x%6")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height()));
});

const UiStepRegistration image("wb-image", [](const UiStep& step) {
    const QImage published = step.steps.controller().whiteboardLayer().get();
    QImage saved = published.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : published;
    if (published.isNull())
        saved.fill(Qt::transparent);
    if (!saved.save(step.text, "PNG"))
        return step.fail(QStringLiteral("cannot write ") + step.text);
    step.ok(QStringLiteral("%1x%2").arg(published.width()).arg(published.height()));
});

} // namespace

} // namespace velmio::scripted
