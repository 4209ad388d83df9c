#include "engine/protocol/JuxCursor.h"

#include "foundation/base/ByteReader.h"
#include "platform/CursorImage.h"
#include "platform/ICursorSource.h"

#include <algorithm>
#include <cmath>

namespace velmio {

namespace {

bool fits(int64_t w, int64_t h) {
    return w <= JuxCursor::kMaxSide && h <= JuxCursor::kMaxSide && w * h * 4 <= JuxCursor::kMaxBytes;
}

// Box filter in premultiplied space, so that transparent pixels lend no colour.
void scaleDown(const CursorImage& shape, int w, int h, Array<uint32_t>& out) {
    struct Sum {
        uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
    };
    Array<Sum> sums;
    sums.setCount(w * h);
    for (int i = 0; i < w * h; ++i)
        sums.data[i] = Sum();
    for (int sy = 0; sy < shape.height; ++sy) {
        int dy = static_cast<int>(static_cast<int64_t>(sy) * h / shape.height);
        for (int sx = 0; sx < shape.width; ++sx) {
            int dx = static_cast<int>(static_cast<int64_t>(sx) * w / shape.width);
            uint32_t p = shape.pixels.data[static_cast<size_t>(sy) * shape.width + sx];
            uint64_t a = p >> 24;
            Sum& s = sums.data[dy * w + dx];
            s.a += a;
            s.r += (p >> 16 & 0xFF) * a;
            s.g += (p >> 8 & 0xFF) * a;
            s.b += (p & 0xFF) * a;
            ++s.n;
        }
    }
    out.setCount(w * h);
    for (int i = 0; i < w * h; ++i) {
        const Sum& s = sums.data[i];
        if (s.n == 0 || s.a == 0) {
            out.data[i] = 0;
            continue;
        }
        uint32_t a = static_cast<uint32_t>(s.a / s.n);
        auto c = [&](uint64_t weighted) { return static_cast<uint32_t>(std::min<uint64_t>(255, weighted / s.a)); };
        out.data[i] = a << 24 | c(s.r) << 16 | c(s.g) << 8 | c(s.b);
    }
}

} // namespace

JuxCursor::JuxCursor(const CursorImage& shape) {
    if (shape.width <= 0 || shape.height <= 0 || shape.pixels.count < static_cast<int64_t>(shape.width) * shape.height)
        return;
    width = shape.width;
    height = shape.height;
    hotspotX = shape.hotspotX;
    hotspotY = shape.hotspotY;
    if (fits(width, height)) {
        image.setCount(width * height);
        std::copy(shape.pixels.data, shape.pixels.data + width * height, image.data);
        return;
    }
    double factor = std::min({static_cast<double>(kMaxSide) / width, static_cast<double>(kMaxSide) / height,
                              std::sqrt(kMaxBytes / 4.0 / (static_cast<double>(width) * height))});
    int w = std::max(1, static_cast<int>(width * factor));
    int h = std::max(1, static_cast<int>(height * factor));
    while (!fits(w, h)) { // rounding may leave one row or column too many
        if (w >= h)
            --w;
        else
            --h;
    }
    scaleDown(shape, w, h, image);
    hotspotX = static_cast<int>(static_cast<int64_t>(hotspotX) * w / width);
    hotspotY = static_cast<int>(static_cast<int64_t>(hotspotY) * h / height);
    width = w;
    height = h;
}

bool JuxCursor::capture(ICursorSource& source) {
    CursorImage shape;
    *this = JuxCursor();
    if (!source.currentCursor(shape))
        return false;
    *this = JuxCursor(shape);
    return !isEmpty();
}

void JuxCursor::serialize(Array<char>& out) const {
    int n = isEmpty() ? 0 : width * height * 4;
    out.setCount(0);
    if (out.capacity < kHeaderSize + n)
        out.setCapacity(kHeaderSize + n); // the writer would otherwise grow it pixel by pixel
    ByteWriter writer(out);
    writer.writeU8(static_cast<uint8_t>(type));
    writer.writeU16(static_cast<uint16_t>(width));
    writer.writeU16(static_cast<uint16_t>(height));
    writer.writeU16(static_cast<uint16_t>(hotspotX));
    writer.writeU16(static_cast<uint16_t>(hotspotY));
    writer.writeU16(static_cast<uint16_t>(n));
    for (int i = 0; i < n / 4; ++i) {
        uint32_t p = image.data[i];
        char bgra[4] = {static_cast<char>(p), static_cast<char>(p >> 8), static_cast<char>(p >> 16),
                        static_cast<char>(p >> 24)};
        writer.writeBytes(bgra, 4);
    }
}

int JuxCursor::deserialize(const void* data, int length) {
    *this = JuxCursor();
    ByteReader reader(data, length);
    int readType = reader.readU8();
    int w = reader.readU16();
    int h = reader.readU16();
    int hx = reader.readU16();
    int hy = reader.readU16();
    int n = reader.readU16();
    if (w > kMaxSide || h > kMaxSide || n != w * h * 4)
        throw FormatException();
    const unsigned char* bytes = reader.readBytes(n);
    image.setCount(w * h);
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = bytes + i * 4;
        uint32_t alpha = readType == kTypeArgb ? p[3] : 0xFFu;
        image.data[i] = alpha << 24 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
    type = readType;
    width = w;
    height = h;
    hotspotX = hx;
    hotspotY = hy;
    return kHeaderSize + n;
}

} // namespace velmio
