#pragma once
// SeededRandom: a small deterministic generator (xorshift32) for test pictures and bench
// scenes, so what they draw never depends on the standard library's implementation. Equal
// seeds give equal sequences; distinct seeds distinct ones (0 counts as 1, the generator's
// state must not be zero). Not thread-safe: one per user.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmio::test {

class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed) : m_state(seed ? seed : 1) {}

    uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // 0 .. n-1 for n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t m_state;
};

// count pixels of random colour and random top byte (which pixel operations must ignore).
inline std::vector<uint32_t> randomPixels(size_t count, uint32_t seed) {
    SeededRandom random(seed);
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels)
        p = random.next();
    return pixels;
}

} // namespace velmio::test
