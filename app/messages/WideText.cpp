#include "app/messages/WideText.h"

#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

namespace WideText {

QByteArray encode(const QString& text) {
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

std::optional<QString> decode(const char* data, int length, int maxUnits) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    if (maxUnits >= 0 && length / 2 > maxUnits)
        length = maxUnits * 2;
    ByteReader reader(data, length - length % 2);
    QString text;
    text.reserve(length / 2);
    while (!reader.atEnd()) {
        char16_t unit = reader.readU16LE();
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace WideText

} // namespace velmio
