#pragma once
// Screen helpers of the presenter tests: pictures that code losslessly, pixel comparison,
// and a decoder that plays the viewer's side of the screen channel.

#include "engine/codec/DecodedScreen.h"
#include "engine/codec/GridDecoder.h"
#include "foundation/pixels/VideoFrame.h"
#include "session/wire/SessionCodes.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

// A picture whose 16 x 16 boxes hold at most four colours each (so they code without loss):
// diagonal stripes whose phase depends on seed, with a solid band.
inline VideoFrame stripes(int width, int height, int seed) {
    static const uint32_t colours[4] = {0xFF1E3C5Au, 0xFFF0E6D2u, 0xFF8A2BE2u, 0xFF10A010u};
    VideoFrame frame;
    frame.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = (y / 16) % 5 == 4 ? 0xFF404040u : colours[((x + y) / 3 + seed) & 3];
            frame.pixels.data[static_cast<size_t>(y) * width + x] = c;
        }
    return frame;
}

// A picture whose boxes hold sixteen colours each (about 180 bytes a box in the stream).
inline VideoFrame sixteenColours(int width, int height) {
    VideoFrame frame;
    frame.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.pixels.data[static_cast<size_t>(y) * width + x] =
                0xFF000000u | static_cast<uint32_t>(((x * 7 + y * 3) & 15) * 0x0F0D0B);
    return frame;
}

// Paints a rectangle of a frame.
inline void paint(VideoFrame& frame, int left, int top, int width, int height, uint32_t colour) {
    for (int y = top; y < top + height && y < frame.height; ++y)
        for (int x = left; x < left + width && x < frame.width; ++x)
            frame.pixels.data[static_cast<size_t>(y) * frame.width + x] = colour;
}

inline ::testing::AssertionResult sameRgb(const VideoFrame& got, const VideoFrame& want) {
    if (got.width != want.width || got.height != want.height)
        return ::testing::AssertionFailure()
               << "size " << got.width << "x" << got.height << " want " << want.width << "x" << want.height;
    for (int i = 0; i < got.pixels.count; ++i)
        if ((got.pixels.data[i] ^ want.pixels.data[i]) & 0xFFFFFFu)
            return ::testing::AssertionFailure() << "pixel (" << i % got.width << ", " << i / got.width << ") "
                                                 << std::hex << got.pixels.data[i] << " want " << want.pixels.data[i];
    return ::testing::AssertionSuccess();
}

// The viewer's side of the screen channel: feeds the presenter's answers to a GridDecoder.
struct ViewerScreen {
    GridDecoder decoder;
    DecodedScreen screen;
    int headers = 0;
    int frames = 0;
    int unavailable = 0;

    ViewerScreen() { decoder.setListener(&screen); }

    // One presenter message (code, request id, payload).
    void apply(const std::string& message) {
        ASSERT_GE(message.size(), 2u);
        int code = static_cast<uint8_t>(message[0]);
        const char* body = message.data() + 2;
        int length = static_cast<int>(message.size()) - 2;
        switch (code) {
        case ScreenCode::SCREEN_SIZE:
            ++headers;
            decoder.setSize(body, length);
            break;
        case ScreenCode::FRAME_FIRST_PART:
        case ScreenCode::FRAME_NEXT_PART:
            decoder.decode(body, length);
            break;
        case ScreenCode::FRAME_WHOLE:
        case ScreenCode::FRAME_LAST_PART:
            decoder.decode(body, length);
            ++frames;
            break;
        case ScreenCode::SCREEN_UNAVAILABLE:
            ++unavailable;
            break;
        default:
            FAIL() << "unexpected screen message " << code;
        }
    }
    void apply(const std::vector<std::string>& messages, size_t from = 0) {
        for (size_t i = from; i < messages.size(); ++i)
            apply(messages[i]);
    }
};

} // namespace velmio::test
