#pragma once
// StampMarker: a time stamp drawn into the shared screen, read back from the decoded one.
//
// The scene writes the 32 low bits of the monotonic clock in microseconds (the same clock in
// every process of the machine) as 32 boxes of 16 x 16 pixels along the top edge, most
// significant bit first, white for 1 and black for 0. Whole boxes of one colour travel as
// solid boxes, so the stamp survives the encoder exactly; the viewer side tracks the boxes
// as they are drawn and reads the stamp when a frame is complete.

#include <cstdint>
#include <ctime>

namespace velmio::bench {

struct StampMarker {
    static constexpr int Bits = 32;
    static constexpr int Box = 16;
    static constexpr int Width = Bits * Box; // pixels along the top edge

    // Microseconds of the monotonic clock, low 32 bits.
    static uint32_t nowMicros() {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000000u +
                                     static_cast<uint64_t>(t.tv_nsec) / 1000u);
    }
    // Microseconds from stamp to now (the clock wraps after 71 minutes; differences do not).
    static uint32_t ageMicros(uint32_t stamp) { return nowMicros() - stamp; }

    static bool bit(uint32_t stamp, int i) { return (stamp >> (Bits - 1 - i)) & 1u; }
    // The index of the marker box at (x, y), or -1 when (x, y) is no marker box's corner.
    static int boxAt(int x, int y) {
        if (y != 0 || x < 0 || x >= Width || x % Box != 0)
            return -1;
        return x / Box;
    }
};

// Follows the marker boxes as a decoder draws them.
class StampReader {
public:
    // A marker box was drawn with this pixel in its middle (0x..RRGGBB).
    void onBox(int index, uint32_t pixel) {
        int level = static_cast<int>((pixel >> 16) & 0xFF) + static_cast<int>((pixel >> 8) & 0xFF) +
                    static_cast<int>(pixel & 0xFF);
        uint32_t mask = 1u << (StampMarker::Bits - 1 - index);
        m_value = level > 3 * 128 ? (m_value | mask) : (m_value & ~mask);
        m_seen |= mask;
    }
    // True once every box has been drawn at least once.
    bool complete() const { return m_seen == 0xFFFFFFFFu; }
    uint32_t value() const { return m_value; }
    void reset() {
        m_value = 0;
        m_seen = 0;
    }
    // The picture was blanked to black (a full-screen header): every bit is known to be 0.
    // A full screen sends no box that is opaque black, so the black bits come from here.
    void blanked() {
        m_value = 0;
        m_seen = 0xFFFFFFFFu;
    }

private:
    uint32_t m_value = 0;
    uint32_t m_seen = 0;
};

} // namespace velmio::bench
