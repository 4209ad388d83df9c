#include "app/core/WhiteboardShapeMessage.h"

#include "app/core/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

namespace {

void writeInt(ByteWriter& writer, int value) {
    writer.writeU32(static_cast<uint32_t>(value));
}

void writeColor(ByteWriter& writer, const QColor& color) {
    QColor c = color.isValid() ? color : QColor(0, 0, 0);
    writeInt(writer, c.red());
    writeInt(writer, c.green());
    writeInt(writer, c.blue());
    writeInt(writer, c.alpha());
}

// Four components of 0-255, else nothing.
std::optional<QColor> readColor(ByteReader& reader) {
    uint32_t rgba[4];
    for (uint32_t& component : rgba) {
        component = reader.readU32();
        if (component > 255)
            return std::nullopt;
    }
    return QColor(static_cast<int>(rgba[0]), static_cast<int>(rgba[1]), static_cast<int>(rgba[2]),
                  static_cast<int>(rgba[3]));
}

std::optional<WhiteboardShapeMessage> read(ByteReader& reader) {
    WhiteboardShapeMessage shape;
    shape.type = reader.readI32();
    if (WhiteboardShapeMessage::isTwoPointShape(shape.type)) {
        shape.x1 = reader.readI32();
        shape.y1 = reader.readI32();
        shape.x2 = reader.readI32();
        shape.y2 = reader.readI32();
        shape.penWidth = reader.readI32();
        auto color = readColor(reader);
        if (!color)
            return std::nullopt;
        shape.color = *color;
        return shape;
    }
    switch (shape.type) {
    case WhiteboardShapeMessage::FreeHand: {
        uint32_t count = reader.readU32();
        // n pairs, then the pen width and the colour (20 bytes), must have arrived.
        int64_t available = reader.remaining() - 20;
        if (available < 0 || static_cast<uint64_t>(count) * 8 > static_cast<uint64_t>(available))
            return std::nullopt;
        shape.points.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            int x = reader.readI32();
            int y = reader.readI32();
            shape.points.emplace_back(x, y);
        }
        shape.penWidth = reader.readI32();
        auto color = readColor(reader);
        if (!color)
            return std::nullopt;
        shape.color = *color;
        return shape;
    }
    case WhiteboardShapeMessage::LaserPointer:
    case WhiteboardShapeMessage::PointerRemoved:
        shape.x1 = reader.readI32();
        shape.y1 = reader.readI32();
        shape.participantId = reader.readI32();
        return shape;
    case WhiteboardShapeMessage::EraseAll:
        return shape;
    case WhiteboardShapeMessage::ViewerText: {
        shape.x1 = reader.readI32();
        shape.y1 = reader.readI32();
        uint32_t width = reader.readU32();
        uint32_t height = reader.readU32();
        auto color = readColor(reader);
        if (!color)
            return std::nullopt;
        shape.color = *color;
        uint64_t count = static_cast<uint64_t>(width) * height;
        if (count > static_cast<uint64_t>(reader.remaining() / 4))
            return std::nullopt;
        if (count == 0)
            return shape; // an empty image: width and height stay 0
        shape.width = static_cast<int>(width);
        shape.height = static_cast<int>(height);
        shape.pixels.resize(static_cast<size_t>(count));
        for (uint32_t& pixel : shape.pixels)
            pixel = reader.readU32LE();
        return shape;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QByteArray WhiteboardShapeMessage::encode() const {
    Array<char> bytes;
    ByteWriter writer(bytes);
    if (isTwoPointShape(type)) {
        writeInt(writer, type);
        writeInt(writer, x1);
        writeInt(writer, y1);
        writeInt(writer, x2);
        writeInt(writer, y2);
        writeInt(writer, penWidth);
        writeColor(writer, color);
    } else if (type == FreeHand) {
        writeInt(writer, type);
        writeInt(writer, static_cast<int>(points.size()));
        for (const QPoint& p : points) {
            writeInt(writer, p.x());
            writeInt(writer, p.y());
        }
        writeInt(writer, penWidth);
        writeColor(writer, color);
    } else if (type == LaserPointer || type == PointerRemoved) {
        writeInt(writer, type);
        writeInt(writer, x1);
        writeInt(writer, y1);
        writeInt(writer, participantId);
    } else if (type == EraseAll) {
        writeInt(writer, type);
    } else if (type == ViewerText) {
        writeInt(writer, type);
        writeInt(writer, x1);
        writeInt(writer, y1);
        writeInt(writer, width);
        writeInt(writer, height);
        writeColor(writer, color);
        for (uint32_t pixel : pixels)
            writer.writeU32LE(pixel);
    }
    return QByteArray(bytes.data, bytes.count);
}

std::optional<WhiteboardShapeMessage> WhiteboardShapeMessage::decode(const char* data, int length) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    try {
        ByteReader reader(data, length);
        return read(reader);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace velmio
