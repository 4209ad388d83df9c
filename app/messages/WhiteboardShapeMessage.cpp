#include "app/messages/WhiteboardShapeMessage.h"

#include "app/messages/ColorBytes.h"
#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

#include <algorithm>

namespace velmio {

namespace {

void writeInt(ByteWriter& writer, int value) { writer.writeU32(static_cast<uint32_t>(value)); }

void writeColor(ByteWriter& writer, const QColor& color) { ColorBytes::write(writer, color); }

QColor readColor(ByteReader& reader) { return ColorBytes::readClamped(reader); }

bool inRange(int coordinate) {
    return coordinate >= -WhiteboardShapeMessage::MaxCoordinate && coordinate <= WhiteboardShapeMessage::MaxCoordinate;
}

// A coordinate pair; nothing when either lies beyond the coordinate limit.
std::optional<QPoint> readPoint(ByteReader& reader) {
    int x = reader.readI32();
    int y = reader.readI32();
    if (!inRange(x) || !inRange(y))
        return std::nullopt;
    return QPoint(x, y);
}

int readPenWidth(ByteReader& reader) {
    return std::clamp(reader.readI32(), WhiteboardShapeMessage::MinPenWidth, WhiteboardShapeMessage::MaxPenWidth);
}

std::optional<WhiteboardShapeMessage> read(ByteReader& reader) {
    WhiteboardShapeMessage shape;
    shape.type = reader.readI32();
    if (WhiteboardShapeMessage::isTwoPointShape(shape.type)) {
        auto start = readPoint(reader);
        auto end = readPoint(reader);
        if (!start || !end)
            return std::nullopt;
        shape.x1 = start->x(), shape.y1 = start->y(), shape.x2 = end->x(), shape.y2 = end->y();
        shape.penWidth = readPenWidth(reader);
        shape.color = readColor(reader);
        return shape;
    }
    switch (shape.type) {
    case WhiteboardShapeMessage::FreeHand: {
        // A negative count reads as a large one and is refused with it.
        uint32_t count = reader.readU32();
        if (count > static_cast<uint32_t>(WhiteboardShapeMessage::MaxPoints))
            return std::nullopt;
        // n pairs, then the pen width and the colour (20 bytes), must have arrived.
        int64_t available = static_cast<int64_t>(reader.remaining()) - 20;
        if (available < 0 || static_cast<int64_t>(count) * 8 > available)
            return std::nullopt;
        shape.points.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            auto point = readPoint(reader);
            if (!point)
                return std::nullopt;
            shape.points.push_back(*point);
        }
        shape.penWidth = readPenWidth(reader);
        shape.color = readColor(reader);
        return shape;
    }
    case WhiteboardShapeMessage::LaserPointer:
    case WhiteboardShapeMessage::PointerRemoved: {
        auto position = readPoint(reader);
        shape.participantId = reader.readI32();
        if (!position)
            return std::nullopt;
        shape.x1 = position->x(), shape.y1 = position->y();
        return shape;
    }
    case WhiteboardShapeMessage::EraseAll:
        return shape;
    case WhiteboardShapeMessage::ViewerText: {
        auto position = readPoint(reader);
        uint32_t width = reader.readU32();
        uint32_t height = reader.readU32();
        shape.color = readColor(reader);
        if (!position || width < 1 || height < 1 ||
            width > static_cast<uint32_t>(WhiteboardShapeMessage::MaxImageSide) ||
            height > static_cast<uint32_t>(WhiteboardShapeMessage::MaxImageSide))
            return std::nullopt;
        shape.x1 = position->x(), shape.y1 = position->y();
        uint64_t count = static_cast<uint64_t>(width) * height;
        if (count > static_cast<uint64_t>(reader.remaining()) / 4)
            return std::nullopt;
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
