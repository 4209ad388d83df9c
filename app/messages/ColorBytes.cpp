#include "app/messages/ColorBytes.h"

#include <algorithm>

namespace velmio::ColorBytes {

void write(ByteWriter& writer, const QColor& color) {
    QColor c = color.isValid() ? color : QColor(0, 0, 0);
    writer.writeU32(static_cast<uint32_t>(c.red()));
    writer.writeU32(static_cast<uint32_t>(c.green()));
    writer.writeU32(static_cast<uint32_t>(c.blue()));
    writer.writeU32(static_cast<uint32_t>(c.alpha()));
}

std::optional<QColor> readStrict(ByteReader& reader) {
    uint32_t rgba[4];
    for (uint32_t& component : rgba)
        component = reader.readU32();
    for (uint32_t component : rgba)
        if (component > 255)
            return std::nullopt;
    return QColor(static_cast<int>(rgba[0]), static_cast<int>(rgba[1]), static_cast<int>(rgba[2]),
                  static_cast<int>(rgba[3]));
}

QColor readClamped(ByteReader& reader) {
    int rgba[4];
    for (int& component : rgba)
        component = std::clamp(reader.readI32(), 0, 255);
    return QColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

} // namespace velmio::ColorBytes
