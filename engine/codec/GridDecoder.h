#pragma once
// GridDecoder: reads the screen box stream (see BoxStream.h) and hands every box it
// changes to the listener as a 16 x 16 frame with its target rectangle.
//
// Input is bounded: a record cut short by the end of the data ends the part. A screen side
// of 0 or above BoxStream::maxSide, a box or run outside the grid, a JPEG length past the
// end of the data and a JPEG coefficient past position 63 are format errors
// (FormatException; boxes before the error have been drawn). Unknown codes are passed over
// byte by byte.
//
// Solid boxes come from a cache of prefilled frames; palette, JPEG and raw boxes are
// decoded into one scratch frame. Nothing is allocated per box.
//
// What one frame costs is bounded by the picture, not by the bytes that carry it: a frame
// reads at most FrameWorkPerBox records and boxes drawn per box of the grid (an encoder's
// frame, six passes over the grid, takes about 3). Beyond that budget the rest of the frame
// is not read, whatever parts it still has, until beginFrame; frameCut tells so (the owner
// asks for a full screen to put the picture right). A few bytes that skip or draw the whole
// grid pass after pass thus cost one budget, not megabytes of work.
//
// One thread (the viewer's screen channel) calls everything; listener calls are made on it.
// A part can be long to read (tens of megabytes of skips, or runs drawing millions of
// boxes): every so much work the decoder calls the owner's stop check, which may throw to
// abandon the part.

#include "engine/codec/BoxCache.h"
#include "engine/codec/IDecoder.h"
#include "engine/codec/JPEGDecoder.h"

#include "foundation/pixels/VideoFrame.h"

#include <cstdint>
#include <functional>

namespace velmio {

class GridDecoder : public IDecoder {
public:
    GridDecoder();

    // Back to the unsized state: no screen, instant flag off, black palette, JPEG decoder at
    // quality 70, cache emptied.
    void reset();

    // The full-screen header: width (2 bytes), height (2 bytes), JPEG quantisation scale,
    // zoom percent (not used). Resets the palette, prepares the JPEG decoder and calls
    // onScreenSize when the size differs from the previous one. Throws FormatException for
    // a header shorter than 6 bytes or a bad size (the decoder is then unsized).
    void setSize(const char* header, int length) override;

    // One part of a frame. Nothing happens before a header or once the frame is cut. At the
    // end of the part, when the instant flag of the frame is set, the listener's
    // onFrameDecoded is called once. Throws FormatException (see above) and whatever the
    // listener throws.
    void decode(const char* data, int length) override;
    // A frame begins (its first part or a whole frame follows): its budget is whole again.
    void beginFrame() {
        m_frameWork = 0;
        m_frameCut = false;
    }
    // Whether the frame being read went past its budget (the rest of it is not read).
    bool frameCut() const { return m_frameCut; }
    static constexpr int64_t FrameWorkPerBox = 16;
    static constexpr int64_t FrameWorkSlack = 1024;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The instant build-up flag: set by code 201's flag byte; the screen channel also sets
    // it when a relay starts and clears it after the last part of every frame.
    bool instantBuildUp() const { return m_instant; }
    void setInstantBuildUp(bool on) { m_instant = on; }
    const BoxCache& cache() const { return m_cache; }
    // Called from decode after about every StopCheckWork records and boxes drawn (right after
    // the listener's endBoxes); whatever it throws ends the part there. Empty: never called.
    void setStopCheck(std::function<void()> check) { m_stopCheck = std::move(check); }
    static constexpr int64_t StopCheckWork = 1 << 16;

private:
    // The records of a part, drawn.
    void decodeRecords(const char* data, int length);
    void draw(const VideoFrame& box, int64_t index, int count);
    void resetPalette();

    int m_width = 0;
    int m_height = 0;
    int m_across = 0;
    int m_down = 0;
    int64_t m_boxCount = 0;
    bool m_instant = false;
    int64_t m_frameWork = 0; // records read and boxes drawn in the frame being read
    bool m_frameCut = false;
    uint32_t m_palette[16];
    VideoFrame m_scratch;
    JPEGDecoder m_jpeg;
    BoxCache m_cache;
    std::function<void()> m_stopCheck;
};

} // namespace velmio
