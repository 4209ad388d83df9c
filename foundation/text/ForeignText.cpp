#include "foundation/text/ForeignText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace velmio {

bool ForeignText::isBidiControl(char16_t unit) {
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

bool ForeignText::hasBidiControls(QStringView text) {
    // The library's search once for each control: on the long lines a flood brings, far
    // cheaper than a test of every unit.
    static constexpr char16_t Controls[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                            0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    for (char16_t control : Controls)
        if (text.contains(QChar(control)))
            return true;
    return false;
}

QString ForeignText::withoutBidiControls(const QString& text) {
    if (!hasBidiControls(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isBidiControl(c.unicode()))
            out.append(c);
    return out;
}

Qt::LayoutDirection ForeignText::interfaceDirection() {
    // A GUI application's own direction (QGuiApplication::layoutDirection, which this library
    // cannot link): the translation's, or the one a program set.
    const QCoreApplication* app = QCoreApplication::instance();
    const QVariant direction = app ? app->property("layoutDirection") : QVariant();
    if (direction.isValid())
        return direction.toInt() == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

QString ForeignText::embedded(const QString& text) { return embedded(text, interfaceDirection()); }

Qt::LayoutDirection ForeignText::ownDirection(QStringView text, Qt::LayoutDirection none) {
    for (QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL)
            return Qt::LeftToRight;
        if (d == QChar::DirR || d == QChar::DirAL)
            return Qt::RightToLeft;
    }
    return none;
}

namespace {

bool isTokenUnit(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           c == QLatin1Char('_');
}

} // namespace

Qt::LayoutDirection ForeignText::sentenceDirection(QStringView sentence) {
    qsizetype at = 0;
    while (at < sentence.size()) {
        if (sentence[at] == QLatin1Char('<')) {
            qsizetype end = at + 1;
            while (end < sentence.size() && isTokenUnit(sentence[end]))
                ++end;
            if (end > at + 1 && end < sentence.size() && sentence[end] == QLatin1Char('>')) {
                at = end + 1; // a token, not the sentence's text
                continue;
            }
        }
        const QChar::Direction d = sentence[at].direction();
        if (d == QChar::DirL)
            return Qt::LeftToRight;
        if (d == QChar::DirR || d == QChar::DirAL)
            return Qt::RightToLeft;
        ++at;
    }
    return interfaceDirection();
}

QString ForeignText::inSentence(QString sentence, QStringView token, const QString& text) {
    if (token.isEmpty() || !sentence.contains(token))
        return sentence;
    const Qt::LayoutDirection direction = sentenceDirection(sentence);
    // Digits and signs read left to right in a left-to-right sentence already (what stands
    // before them in another direction ends in a mark of the sentence's): an English
    // invitation keeps its ID as plain as it was, for whoever copies it from there.
    const QString own = withoutBidiControls(text);
    const bool noLetter = std::none_of(own.begin(), own.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL;
    });
    const bool plain = direction == Qt::LeftToRight && noLetter;
    sentence.replace(token.toString(), plain ? own : embedded(text, direction));
    return sentence;
}

QString ForeignText::embedded(const QString& text, Qt::LayoutDirection sentence) {
    // The text's own controls go first: a stray pop would end the embedding early.
    const QString own = withoutBidiControls(text);
    if (own.isEmpty())
        return own;
    const bool rightToLeft = ownDirection(own, Qt::LeftToRight) == Qt::RightToLeft;
    // An embedding, not an isolate (U+2068/U+2069): the common interface fonts lack the
    // isolates, and a line holding one takes the taller fallback font's line height. The
    // marks are zero-width and leave the line's height as it is.
    const QChar mark(sentence == Qt::RightToLeft ? 0x200F : 0x200E);
    return QString(mark) + QChar(rightToLeft ? 0x202B : 0x202A) + own + QChar(0x202C) + mark;
}

QString ForeignText::addressWithVisibleControls(const QString& address) {
    if (!hasBidiControls(address))
        return address;
    QString out;
    out.reserve(address.size() + 16);
    for (QChar c : address) {
        if (!isBidiControl(c.unicode())) {
            out.append(c);
            continue;
        }
        const QByteArray utf8 = QString(c).toUtf8();
        for (char byte : utf8)
            out += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

namespace {

// How many units of the text a cut at maxUnits keeps.
qsizetype keptUnits(QStringView text, int maxUnits) {
    if (maxUnits <= 0)
        return 0;
    if (text.size() <= maxUnits)
        return text.size();
    return text.at(maxUnits - 1).isHighSurrogate() ? maxUnits - 1 : maxUnits;
}

} // namespace

QString ForeignText::cut(QString text, int maxUnits) {
    text.truncate(keptUnits(text, maxUnits));
    return text;
}

QString ForeignText::shown(QString text, int maxUnits) {
    return cut(hasBidiControls(text) ? withoutBidiControls(text) : std::move(text), maxUnits);
}

QString ForeignText::shown(QStringView text, int maxUnits) {
    if (hasBidiControls(text))
        return cut(withoutBidiControls(text.toString()), maxUnits);
    return text.left(keptUnits(text, maxUnits)).toString();
}

} // namespace velmio
