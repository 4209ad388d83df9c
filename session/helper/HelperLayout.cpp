#include "session/helper/HelperLayout.h"

#include "foundation/base/ByteReader.h"

#include <cstring>

namespace velmio {

namespace {

void putU16(unsigned char* p, int value) {
    p[0] = static_cast<unsigned char>(value >> 8);
    p[1] = static_cast<unsigned char>(value);
}

void putUtf16(unsigned char* p, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        char16_t unit = text.at(i).unicode();
        p[2 * i] = static_cast<unsigned char>(unit);
        p[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
}

QString takeUtf16(const unsigned char* p, int bytes) {
    QString text;
    text.resize(bytes / 2);
    for (int i = 0; i < bytes / 2; ++i)
        text[i] = QChar(static_cast<char16_t>(p[2 * i] | p[2 * i + 1] << 8));
    return text;
}

} // namespace

bool HelperLayout::writeStartRequest(unsigned char* view, int capacity, const QString& programPath,
                                     const QString& commandLine) {
    int64_t pathBytes = 2 * static_cast<int64_t>(programPath.size()) + 2;
    int64_t commandBytes = 2 * static_cast<int64_t>(commandLine.size());
    if (!view || pathBytes > 0xFFFF || commandBytes > 0xFFFF || 4 + pathBytes + commandBytes > capacity)
        return false;
    putU16(view, static_cast<int>(pathBytes));
    putUtf16(view + 2, programPath);
    view[2 + pathBytes - 2] = 0;
    view[2 + pathBytes - 1] = 0;
    putU16(view + 2 + pathBytes, static_cast<int>(commandBytes));
    putUtf16(view + 4 + pathBytes, commandLine);
    return true;
}

bool HelperLayout::readStartRequest(const unsigned char* view, int capacity, QString* programPath,
                                    QString* commandLine) {
    try {
        ByteReader reader(view, capacity);
        int pathBytes = reader.readU16();
        if (pathBytes < 2 || pathBytes % 2 != 0)
            return false;
        const unsigned char* path = reader.readBytes(pathBytes);
        if (path[pathBytes - 2] != 0 || path[pathBytes - 1] != 0)
            return false;
        int commandBytes = reader.readU16();
        if (commandBytes % 2 != 0)
            return false;
        const unsigned char* command = reader.readBytes(commandBytes);
        if (programPath)
            *programPath = takeUtf16(path, pathBytes - 2);
        if (commandLine)
            *commandLine = takeUtf16(command, commandBytes);
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

int HelperLayout::maxEvents(int capacity) {
    int fit = capacity < 2 ? 0 : (capacity - 2) / EventSize;
    return fit < MaxBatchEvents ? fit : MaxBatchEvents;
}

bool HelperLayout::writeInputEvents(unsigned char* view, int capacity, const unsigned char* events, int count) {
    if (!view || count < 0 || count > maxEvents(capacity) || (count > 0 && !events))
        return false;
    view[0] = 0; // bits 16-23: a count below 256 has none
    view[1] = static_cast<unsigned char>(count);
    if (count > 0)
        std::memcpy(view + 2, events, static_cast<size_t>(count) * EventSize);
    return true;
}

bool HelperLayout::readInputEvents(const unsigned char* view, int capacity, int* count, const unsigned char** events) {
    try {
        ByteReader reader(view, capacity);
        int high = reader.readU8();
        int low = reader.readU8();
        int n = high << 16 | low;
        if (n > reader.remaining() / EventSize)
            return false;
        const unsigned char* first = reader.readBytes(n * EventSize);
        if (count)
            *count = n;
        if (events)
            *events = first;
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

bool HelperLayout::writeCapture(unsigned char* view, int capacity, const VideoFrame& frame) {
    if (!view || frame.width <= 0 || frame.height <= 0 || frame.width > 0xFFFF || frame.height > 0xFFFF)
        return false;
    int64_t bytes = 4 * static_cast<int64_t>(frame.width) * frame.height;
    if (CaptureHeaderSize + bytes > capacity || frame.pixels.count < frame.width * frame.height)
        return false;
    putU16(view, frame.width);
    putU16(view + 2, frame.height);
    std::memcpy(view + CaptureHeaderSize, frame.pixels.data, static_cast<size_t>(bytes));
    return true;
}

bool HelperLayout::readCapture(const unsigned char* view, int capacity, VideoFrame& frame) {
    try {
        ByteReader reader(view, capacity);
        int width = reader.readU16();
        int height = reader.readU16();
        if (width == 0 || height == 0 || static_cast<int64_t>(width) * height > reader.remaining() / 4)
            return false;
        const unsigned char* pixels = reader.readBytes(4 * width * height);
        frame.setSize(width, height);
        std::memcpy(frame.pixels.data, pixels, static_cast<size_t>(4) * width * height);
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

} // namespace velmio
