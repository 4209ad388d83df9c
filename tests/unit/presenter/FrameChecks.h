#pragma once
// Pixel checks shared by the presenter tests.

#include "foundation/pixels/VideoFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmio::test {

// Compares every pixel of frame with expected(x, y) and reports the first few mismatches.
inline ::testing::AssertionResult framePixelsAre(const VideoFrame& frame,
                                                 const std::function<uint32_t(int, int)>& expected) {
    int bad = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            uint32_t want = expected(x, y);
            uint32_t got = frame.pixels.data[static_cast<size_t>(y) * frame.width + x];
            if (got != want && bad++ < 5)
                result << "(" << x << ", " << y << "): got " << std::hex << got << " want " << want << std::dec << "; ";
        }
    if (bad == 0)
        return ::testing::AssertionSuccess();
    return result << bad << " pixel(s) differ";
}

} // namespace velmio::test
