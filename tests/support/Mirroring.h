#pragma once
// Whether the fixed positions of a widget tree follow a language written from right to left:
// each named control that its parent places itself (no layout) must stand where the same
// control stands left to right, mirrored in its parent (x = parent's width - x - width, the
// same y and size). unmirroredControls lays the tree out left to right for a moment, compares
// and gives the tree back the application's direction; it names each control out of place,
// and each label whose text, written left to right (a number, an address, a Latin name),
// stays at the side left to right gives it, narrower than its label. Qt's own parts (named "qt_..." or unnamed), the
// controls of a layout, the buttons of panel titles and the controls of other windows (a balloon, a popup) are left
// alone.
//
// GUI thread; the tree must be shown (a hidden tree has not placed its controls yet).

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

namespace velmio::test {

namespace mirrordetail {

inline bool placedByItsForm(const QWidget* w, const QWidget* root) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || w->window() != root->window() || !w->isVisibleTo(root))
        return false;
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
        parent->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // A panel title puts its buttons on the side its text's direction says (the panel
    // framework's tests check that), whatever the layout direction.
    if (parent->inherits("velmio::PanelTitle"))
        return false;
    return !parent->layout() || parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

inline QString path(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
    if (const QWidget* p = w->parentWidget())
        name = (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName()) +
               QLatin1String(" > ") + name;
    return name;
}

inline QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether a label's text would stand at the side a reading from left to right gives it: a
// text without letters written from right to left (a number, an address, a name in Latin
// letters) in a label whose alignment does not follow the form. Only where the side is
// visible: the text is narrower than its label.
inline bool textKeepsLeftToRightSide(const QLabel* label) {
    QString text = label->text();
    if (text.isEmpty() || label->pixmap().cacheKey() != 0)
        return false;
    const Qt::Alignment align = label->alignment();
    if ((align & (Qt::AlignAbsolute | Qt::AlignHCenter)) || !(align & (Qt::AlignLeft | Qt::AlignRight)))
        return false;
    int width = 0;
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        text = doc.toPlainText();
        width = qCeil(doc.idealWidth());
    } else {
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = qMax(width, label->fontMetrics().horizontalAdvance(line));
    }
    return !text.isRightToLeft() && label->contentsRect().width() - width > 3;
}

inline QHash<QWidget*, QRect> placements(QWidget* root) {
    QHash<QWidget*, QRect> out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (placedByItsForm(w, root))
            out.insert(w, w->geometry());
    return out;
}

} // namespace mirrordetail

// "control: at x,y wxh, mirrored it stands at ..." for each control out of place ("" when the
// tree is laid out left to right: there is nothing to compare).
inline QStringList unmirroredControls(QWidget* root) {
    QStringList out;
    if (root->layoutDirection() != Qt::RightToLeft)
        return out;
    const QHash<QWidget*, QRect> shown = mirrordetail::placements(root);
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (auto* label = qobject_cast<const QLabel*>(it.key()); label && mirrordetail::textKeepsLeftToRightSide(label))
            out << QStringLiteral("%1: \"%2\" stands where left to right puts it")
                       .arg(mirrordetail::path(label), label->text().left(40));
    root->setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    QHash<QWidget*, int> parentWidths;
    QHash<QWidget*, QRect> leftToRight;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        leftToRight.insert(it.key(), it.key()->geometry());
        parentWidths.insert(it.key(), it.key()->parentWidget()->width());
    }
    root->unsetLayoutDirection();
    QApplication::processEvents();
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const QRect ltr = leftToRight.value(it.key());
        const QRect expected(parentWidths.value(it.key()) - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        if (it.value() != expected || it.key()->geometry() != it.value())
            out << QStringLiteral("%1: at %2, mirrored it stands at %3")
                       .arg(mirrordetail::path(it.key()), mirrordetail::text(it.value()), mirrordetail::text(expected));
    }
    out.sort();
    return out;
}

} // namespace velmio::test
