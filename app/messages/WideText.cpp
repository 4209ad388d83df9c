#include "app/messages/WideText.h"

#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

#include <QStringView>
#include <QtEndian>

namespace velmio {

QByteArray WideText::encode(const QString& text) {
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        char16_t unit = c.unicode();
        out.append(static_cast<char>(unit & 0xFF));
        out.append(static_cast<char>(unit >> 8));
    }
    out.append(2, '\0');
    return out;
}

std::optional<QString> WideText::decode(const char* data, int length, int maxUnits) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    if (maxUnits >= 0 && length / 2 > maxUnits)
        length = maxUnits * 2;
    ByteReader reader(data, length - length % 2);
    const int units = length / 2;
    const unsigned char* bytes = reader.readBytes(2 * units);
    // Copied whole and then cut at the first zero unit: a block copy and the library's
    // search instead of a loop over every unit, which a flood of long lines pays per line.
    if (units == 0)
        return QString();
    QString text(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes, units, text.data());
    const qsizetype end = QStringView(text).indexOf(QChar(u'\0'));
    if (end >= 0) {
        text.truncate(end);
        if (end < units / 2)
            text.squeeze(); // a short text does not keep a long payload's room
    }
    return text;
}

} // namespace velmio
