#include "app/dialogs/FitText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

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
    QFont font = label->font();
    auto height = [label](const QFont& f) {
        QTextDocument doc;
        doc.setDefaultFont(f);
        doc.setDocumentMargin(0);
        if (label->textFormat() == Qt::PlainText)
            doc.setPlainText(label->text());
        else
            doc.setHtml(label->text());
        doc.setTextWidth(label->width());
        return doc.size().height();
    };
    while (font.pointSizeF() > MinPointSize && height(font) > label->height())
        font.setPointSizeF(font.pointSizeF() - kStep);
    label->setFont(font);
}

} // namespace velmio::FitText
