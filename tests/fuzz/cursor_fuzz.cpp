// Pointer shapes from the wire (the cursor-shape answer: a 4-byte handle and a serialised
// shape) and from the system (any size, scaled down to what the wire carries).
//
// First byte even: the rest is an answer; a shape that reads must write back to exactly
// the bytes it was read from (alpha aside for shapes without alpha). First byte odd: the
// rest gives a system shape (width and height from two bytes each, then pixels, repeated
// as needed); the shape made from it must fit the wire's limits and read back unchanged.

#include "engine/presenter/PresenterCursors.h"
#include "engine/protocol/CursorsEngine.h"
#include "engine/protocol/JuxCursor.h"
#include "platform/CursorImage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velmio;

namespace {

void fromWire(const uint8_t* data, size_t size) {
    std::vector<char> exact(data, data + size); // heap copy: a read past the end is caught
    uint32_t handle = 0;
    JuxCursor cursor;
    try {
        PresenterCursors::parseReply(exact.data(), static_cast<int>(exact.size()), handle, cursor);
    } catch (const FormatException&) {
        if (!cursor.isEmpty())
            std::abort();
        return;
    }
    if (cursor.width > JuxCursor::kMaxSide || cursor.height > JuxCursor::kMaxSide ||
        cursor.image.count != cursor.width * cursor.height)
        std::abort();
    Array<char> again;
    cursor.serialize(again);
    if (again.count > static_cast<int>(size) - 4)
        std::abort();
    const char* original = exact.data() + 4;
    for (int i = 0; i < again.count; ++i) {
        bool alphaByte = i >= JuxCursor::kHeaderSize && (i - JuxCursor::kHeaderSize) % 4 == 3;
        if (again.data[i] != original[i] && !(alphaByte && cursor.type != JuxCursor::kTypeArgb))
            std::abort();
    }

    CursorsEngine cache([] { return int64_t{0}; });
    if (!cache.store(static_cast<int>(handle), original, static_cast<int>(size) - 4, true) ||
        !cache.find(static_cast<int>(handle)))
        std::abort();
}

void fromSystem(const uint8_t* data, size_t size) {
    if (size < 4)
        return;
    CursorImage image;
    image.width = 1 + (data[0] << 8 | data[1]) % 320;
    image.height = 1 + (data[2] << 8 | data[3]) % 320;
    image.hotspotX = data[0] % (image.width + 1);
    image.hotspotY = data[2] % (image.height + 1);
    image.serial = 1;
    image.pixels.setCount(image.width * image.height);
    size_t rest = size - 4;
    for (int i = 0; i < image.pixels.count; ++i) {
        uint32_t p = 0;
        for (int b = 0; b < 4; ++b)
            p = p << 8 | (rest ? data[4 + (static_cast<size_t>(i) * 4 + b) % rest] : 0);
        image.pixels.data[i] = p;
    }
    JuxCursor cursor(image);
    if (cursor.isEmpty() || cursor.width > JuxCursor::kMaxSide || cursor.height > JuxCursor::kMaxSide ||
        cursor.width * cursor.height * 4 > JuxCursor::kMaxBytes)
        std::abort();
    Array<char> bytes;
    cursor.serialize(bytes);
    JuxCursor back;
    if (back.deserialize(bytes.data, bytes.count) != bytes.count || back.width != cursor.width ||
        std::memcmp(back.image.data, cursor.image.data, static_cast<size_t>(cursor.image.count) * 4) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1 << 20))
        return 0;
    if (data[0] & 1)
        fromSystem(data + 1, size - 1);
    else
        fromWire(data + 1, size - 1);
    return 0;
}
