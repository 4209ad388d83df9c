#include "app/dialogs/FitText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

namespace velmio::FitText {

namespace {
constexpr int kIndicatorWidth = 24; // indicator and its gap in the program's style
constexpr double kStep = 0.5;
} // namespace

void fitButton(QAbstractButton* button) {
    if (!button)
        return;
    QFont font = button->font();
    font.setPointSizeF(QFont().pointSizeF()); // start again from the default size
    const int room = button->width() - kIndicatorWidth;
    while (font.pointSizeF() > MinPointSize && QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPointSizeF(font.pointSizeF() - kStep);
    button->setFont(font);
}

void fitButtons(const QList<QAbstractButton*>& buttons) {
    QFont font;
    bool any = false;
    for (QAbstractButton* button : buttons) {
        if (!button || button->isHidden())
            continue;
        if (!any)
            font = button->font();
        any = true;
    }
    if (!any)
        return;
    font.setPointSizeF(QFont().pointSizeF()); // start again from the default size
    for (QAbstractButton* button : buttons) {
        if (!button || button->isHidden())
            continue;
        const int room = button->width() - kIndicatorWidth;
        while (font.pointSizeF() > MinPointSize && QFontMetrics(font).horizontalAdvance(button->text()) > room)
            font.setPointSizeF(font.pointSizeF() - kStep);
    }
    for (QAbstractButton* button : buttons) {
        if (button)
            button->setFont(font);
    }
}

void fitWrappedLabel(QLabel* label) {
    if (!label)
        return;
    // The height the label itself asks for at its width, as the font gets smaller.
    QFont font = label->font();
    font.setPointSizeF(QFont().pointSizeF()); // start again from the default size
    label->setFont(font);
    while (font.pointSizeF() > MinPointSize && label->heightForWidth(label->width()) > label->height()) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
}

int textWidth(const QLabel* label) {
    if (!label || label->text().isEmpty())
        return 0;
    int width = 0;
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        width = qCeil(doc.idealWidth());
    } else {
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
    }
    return width + qMax(0, label->indent()) + 2 * label->margin() + 2;
}

int fitColumn(const QList<QLabel*>& labels, int minimum) {
    int width = minimum;
    for (const QLabel* label : labels)
        if (label && !label->isHidden())
            width = qMax(width, textWidth(label));
    for (QLabel* label : labels)
        if (label)
            label->resize(width, label->height());
    return width;
}

int wrappedHeight(const QLabel* label, int minimum) {
    return label ? qMax(minimum, label->heightForWidth(label->width())) : minimum;
}

int unbreakableWidth(const QLabel* label) {
    if (!label || label->text().isEmpty())
        return 0;
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    int widest = 0;
    int start = 0;
    // Line-break opportunities as the layout finds them: between words, and between the
    // characters of a script written without blanks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        widest = qMax(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = static_cast<int>(end);
    }
    return widest + qMax(0, label->indent()) + 2 * label->margin() + 2;
}

} // namespace velmio::FitText
