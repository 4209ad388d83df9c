#pragma once
// Whether the texts of a widget tree fit the widgets that show them, and a loop over every
// language of the program's list. A translation longer than the English text must not be cut
// off by a control of fixed size: cutTexts names each one that is.
//
// GUI thread; include it only from test programs that link the core (the translations).

#include "app/core/languages/LanguageManager.h"
#include "app/widgets/QCustomComboBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <functional>

namespace velmio::test {

namespace fitdetail {

inline QString path(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    if (const QWidget* p = w->parentWidget())
        name = QString::fromLatin1(p->metaObject()->className()) + QLatin1String(" > ") + name;
    return name;
}

// The widest line of a plain text in the font.
inline int textWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a check box or radio button has for its box and text: its own, less what its
// parent cuts off at either side (a window or frame shows nothing past its edges).
inline int visibleWidth(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow())
        return w->width();
    const QRect g = w->geometry();
    return qMax(0, qMin(g.right(), parent->width() - 1) - qMax(g.left(), 0) + 1);
}

} // namespace fitdetail

// Every visible label, push button, check box, radio button, combo box and group title below root whose
// text is wider (or, wrapped, taller) than the room its widget has (for a check box or radio button, the
// part of it that its parent does not cut off); one line each.
inline QStringList cutTexts(const QWidget* root) {
    QStringList out;
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if ((w != root && !w->isVisibleTo(root)) || w->width() <= 0)
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->pixmap().cacheKey() != 0)
                continue;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 2)
                    out << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                               .arg(fitdetail::path(w), text.left(60))
                               .arg(label->heightForWidth(label->width()))
                               .arg(label->height());
                continue;
            }
            int needed = 0;
            if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
                QTextDocument doc;
                doc.setDefaultFont(label->font());
                doc.setDocumentMargin(0);
                doc.setHtml(text);
                needed = qCeil(doc.idealWidth());
            } else {
                needed = fitdetail::textWidth(metrics, text);
            }
            needed += qMax(0, label->indent());
            if (needed > room.width() + 1)
                out << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(fitdetail::path(w), text.left(60))
                           .arg(needed)
                           .arg(room.width());
        } else if (auto* check = qobject_cast<const QAbstractButton*>(w);
                   check != nullptr && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
            const int room = fitdetail::visibleWidth(w);
            if (!check->text().isEmpty() && check->sizeHint().width() > room + 1)
                out << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(fitdetail::path(w), check->text())
                           .arg(check->sizeHint().width())
                           .arg(room);
        } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            // A button that shows only its icon (the text names it for tooltips and screen readers).
            if (text.isEmpty() || button->width() <= button->iconSize().width() + 16)
                continue;
            // The room the style (its sheet's border and padding) leaves the label.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int needed = fitdetail::textWidth(metrics, text) +
                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            if (needed > room)
                out << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(fitdetail::path(w), text)
                           .arg(needed)
                           .arg(room);
        } else if (auto* combo = qobject_cast<const QCustomComboBox*>(w)) {
            // The box elides what does not fit beside its arrow.
            const int needed = fitdetail::textWidth(metrics, combo->shownText());
            if (!combo->shownText().isEmpty() && needed > combo->textRoom())
                out << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(fitdetail::path(w), combo->shownText())
                           .arg(needed)
                           .arg(combo->textRoom());
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (!group->title().isEmpty() && fitdetail::textWidth(metrics, group->title()) + 16 > group->width())
                out << QStringLiteral("%1: \"%2\" wider than the group").arg(fitdetail::path(w), group->title());
        }
    }
    out.removeDuplicates();
    return out;
}

// Runs check once in each language of the program's list (English included), with the
// translation installed and every widget's language change delivered; the previous language
// (none) comes back at the end. check receives the language's code.
inline void forEachLanguage(const std::function<void(const QString&)>& check) {
    LanguageManager languages;
    languages.load();
    for (int i = 0; i < languages.count(); ++i) {
        languages.setLanguage(i);
        QApplication::processEvents();
        check(languages.entries()[i].code);
    }
}

// The same in each language the list switches off (its "#" lines): their translations ship
// too, and a language switched on later must not arrive with cut texts.
inline void forEachSwitchedOffLanguage(const std::function<void(const QString&)>& check) {
    QFile list(QStringLiteral(":/languages/Languages.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& raw : list.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (!line.startsWith(QLatin1Char('#')))
            continue;
        const QString code = line.mid(1).section(QLatin1Char(' '), 0, 0);
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/languages/jux_%1.qm").arg(code)))
            continue;
        QCoreApplication::installTranslator(&translator);
        QApplication::processEvents();
        check(code);
        QCoreApplication::removeTranslator(&translator);
        QApplication::processEvents();
    }
}

} // namespace velmio::test
