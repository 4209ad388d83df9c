#include "foundation/text/ForeignText.h"

#include <QByteArray>

namespace velmio {

bool ForeignText::isBidiControl(char16_t unit) {
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

bool ForeignText::hasBidiControls(const QString& text) {
    for (QChar c : text)
        if (isBidiControl(c.unicode()))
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

QString ForeignText::cut(const QString& text, int maxUnits) {
    if (maxUnits <= 0)
        return QString();
    if (text.size() <= maxUnits)
        return text;
    const int length = text.at(maxUnits - 1).isHighSurrogate() ? maxUnits - 1 : maxUnits;
    return text.left(length);
}

} // namespace velmio
