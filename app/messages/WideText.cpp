#include "app/messages/WideText.h"

#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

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
    int used = 0;
    while (used < units && (bytes[2 * used] | bytes[2 * used + 1]) != 0)
        ++used;
    // Made at its size in one piece: a flood of long lines costs one allocation each.
    QString text(used, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < used; ++i)
        out[i] = QChar(static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    return text;
}

} // namespace velmio
