// Finding a deflate stream's last block without inflating it: the positions agree with
// zlib's own walk through the blocks on every kind of block, and what zlib refuses is
// refused, never read beyond.

#include "session/wire/DeflateBlocks.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace velmio;

namespace {

using Bytes = std::vector<unsigned char>;

// zlib's answer: the final block's header and end, as inflate's Z_BLOCK stops report them,
// when the data is one whole raw deflate stream and nothing after it; false otherwise.
bool zlibBlockEnds(const Bytes& data, DeflateBlockEnds* out) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    std::vector<unsigned char> sink(1 << 16);
    z.next_in = const_cast<unsigned char*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    int64_t lastHeader = 0;
    int64_t end = -1;
    bool ok = false;
    for (;;) {
        z.next_out = sink.data();
        z.avail_out = static_cast<uInt>(sink.size());
        const int rc = inflate(&z, Z_BLOCK);
        if (z.data_type & 128) {
            const int64_t at = static_cast<int64_t>(z.total_in) * 8 - (z.data_type & 7);
            if (z.data_type & 64)
                end = at;
            else
                lastHeader = at;
        }
        if (rc == Z_STREAM_END) {
            ok = end >= 0 && z.total_in == data.size();
            break;
        }
        if (rc != Z_OK)
            break; // an error, or the data ran out before the final block ended
    }
    inflateEnd(&z);
    if (ok) {
        out->lastHeaderBit = lastHeader;
        out->endBit = end;
    }
    return ok;
}

void expectSameAnswer(const Bytes& data, const std::string& what) {
    DeflateBlockEnds zlibs;
    DeflateBlockEnds ours;
    const bool zlibOk = zlibBlockEnds(data, &zlibs);
    const bool ourOk = findDeflateBlockEnds(data.data(), data.size(), &ours);
    ASSERT_EQ(ourOk, zlibOk) << what;
    if (ourOk) {
        EXPECT_EQ(ours.lastHeaderBit, zlibs.lastHeaderBit) << what;
        EXPECT_EQ(ours.endBit, zlibs.endBit) << what;
    }
}

// Bytes like a screen message's: runs, repeats from far back and noise.
std::string screenBytes(size_t length, uint32_t seed) {
    std::string out;
    while (out.size() < length) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t kind = seed >> 30;
        if (kind == 0) {
            out.append(seed >> 20 & 255, static_cast<char>(seed >> 8));
        } else if (kind == 1 && out.size() > 4096) {
            const size_t from = out.size() - 1 - (seed >> 8) % 4096;
            const size_t n = 3 + (seed >> 4 & 127);
            for (size_t i = 0; i < n; ++i)
                out.push_back(out[from + i]);
        } else {
            for (int i = 0; i < 24; ++i, seed = seed * 1103515245u + 12345u)
                out.push_back(static_cast<char>(seed >> 24));
        }
    }
    out.resize(length);
    return out;
}

Bytes libdeflateRaw(const std::string& data, int level) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    Bytes out(libdeflate_deflate_compress_bound(c, data.size()));
    out.resize(libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

// zlib's raw deflate, with a flush of the given kind every `every` bytes (stored blocks
// between the others) and a strategy (Z_FIXED: fixed codes only).
Bytes zlibRaw(const std::string& data, int level, int strategy, size_t every, int flush) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy), Z_OK);
    Bytes out(deflateBound(&z, data.size()) + 64 * (data.size() / every + 1));
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    for (size_t at = 0; at < data.size() || at == 0; at += every) {
        const size_t n = std::min(every, data.size() - at);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
        z.avail_in = static_cast<uInt>(n);
        const bool last = at + n >= data.size();
        EXPECT_NE(deflate(&z, last ? Z_FINISH : flush), Z_STREAM_ERROR);
        if (last)
            break;
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Deflate's bits, written by hand: values lowest bit first, Huffman codes highest bit first.
struct BitWriter {
    Bytes bytes;
    int used = 0; // bits of the last byte in use
    void put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (used == 0)
                bytes.push_back(0);
            bytes.back() = static_cast<unsigned char>(bytes.back() | ((value >> i & 1) << used));
            used = (used + 1) % 8;
        }
    }
    void putCode(uint32_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            put(code >> i & 1, 1);
    }
};

// The canonical codes of a set of lengths.
std::vector<uint32_t> canonicalCodes(const std::vector<int>& lengths) {
    std::vector<int> count(16, 0);
    for (int len : lengths)
        ++count[len];
    count[0] = 0;
    std::vector<uint32_t> next(16, 0);
    for (int len = 1, code = 0; len < 16; ++len) {
        code = (code + count[len - 1]) << 1;
        next[len] = static_cast<uint32_t>(code);
    }
    std::vector<uint32_t> codes(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s])
            codes[s] = next[lengths[s]]++;
    return codes;
}

// A final dynamic block of 257 literal/length codes and one distance code: the code-length
// code's lengths (by symbol), the code-length symbols (symbol, extra value, extra bits) and
// then the codes given (code, bits).
Bytes handMadeBlock(const std::vector<int>& codeLengthLengths, const std::vector<std::array<int, 3>>& lengthSymbols,
                    const std::vector<std::pair<uint32_t, int>>& codes) {
    BitWriter w;
    w.put(1, 1);  // final
    w.put(2, 2);  // dynamic
    w.put(0, 5);  // 257 literal/length codes
    w.put(0, 5);  // 1 distance code
    w.put(15, 4); // all 19 code-length lengths
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    for (int symbol : order)
        w.put(static_cast<uint32_t>(codeLengthLengths[symbol]), 3);
    const std::vector<uint32_t> clCodes = canonicalCodes(codeLengthLengths);
    for (const auto& [symbol, extra, extraBits] : lengthSymbols) {
        w.putCode(clCodes[symbol], codeLengthLengths[symbol]);
        w.put(static_cast<uint32_t>(extra), extraBits);
    }
    for (const auto& [code, bits] : codes)
        w.putCode(code, bits);
    return w.bytes;
}

} // namespace

TEST(DeflateBlocks, FindsTheLastBlockWhereZlibDoesForEveryKindOfBlock) {
    const std::string screen = screenBytes(300000, 7);
    const std::string text = [] {
        std::string t;
        for (int i = 0; t.size() < 90000; ++i)
            t += "line " + std::to_string(i % 97) + ": the quick brown fox jumps over the lazy dog\n";
        return t;
    }();
    const std::string zeros(70000, '\0');
    struct Case {
        std::string what;
        Bytes stream;
    };
    std::vector<Case> cases;
    for (int level : {0, 1, 6, 9, 12}) {
        cases.push_back({"libdeflate screen level " + std::to_string(level), libdeflateRaw(screen, level)});
        cases.push_back({"libdeflate text level " + std::to_string(level), libdeflateRaw(text, level)});
    }
    cases.push_back({"libdeflate zeros", libdeflateRaw(zeros, 6)});
    cases.push_back({"libdeflate nothing", libdeflateRaw(std::string(), 6)});
    cases.push_back({"libdeflate one byte", libdeflateRaw("x", 6)});
    cases.push_back({"zlib fixed codes", zlibRaw(screen, 6, Z_FIXED, 1 << 30, Z_NO_FLUSH)});
    cases.push_back({"zlib sync flushes", zlibRaw(screen, 6, Z_DEFAULT_STRATEGY, 5000, Z_SYNC_FLUSH)});
    cases.push_back({"zlib full flushes", zlibRaw(text, 6, Z_DEFAULT_STRATEGY, 3000, Z_FULL_FLUSH)});
    cases.push_back({"zlib partial flushes", zlibRaw(screen, 6, Z_DEFAULT_STRATEGY, 7000, Z_PARTIAL_FLUSH)});
    cases.push_back({"zlib stored", zlibRaw(screen, 0, Z_DEFAULT_STRATEGY, 1 << 30, Z_NO_FLUSH)});
    cases.push_back({"zlib huffman only", zlibRaw(text, 6, Z_HUFFMAN_ONLY, 1 << 30, Z_NO_FLUSH)});
    cases.push_back({"zlib runs only", zlibRaw(screen, 6, Z_RLE, 1 << 30, Z_NO_FLUSH)});
    for (const Case& c : cases) {
        DeflateBlockEnds ours;
        ASSERT_TRUE(findDeflateBlockEnds(c.stream.data(), c.stream.size(), &ours)) << c.what;
        expectSameAnswer(c.stream, c.what);
    }
}

TEST(DeflateBlocks, RefusesWhatZlibRefusesWithoutReadingBeyondTheData) {
    // A small stream of dynamic blocks, short enough to try every cut and every flipped bit.
    const std::string data = screenBytes(3000, 11) + std::string(200, 'a') + screenBytes(1500, 12);
    const Bytes stream = zlibRaw(data, 6, Z_DEFAULT_STRATEGY, 1500, Z_SYNC_FLUSH);
    ASSERT_GT(stream.size(), 200u);
    for (size_t cut = 0; cut < stream.size(); ++cut) {
        // A copy of exactly the cut length: AddressSanitizer sees any read past it.
        const Bytes shorter(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut));
        DeflateBlockEnds ends;
        EXPECT_FALSE(findDeflateBlockEnds(shorter.data(), shorter.size(), &ends)) << "cut at " << cut;
    }
    Bytes longer = stream;
    longer.push_back(0);
    expectSameAnswer(longer, "a byte after the final block");
    for (size_t bit = 0; bit < stream.size() * 8; ++bit) {
        Bytes flipped = stream;
        flipped[bit / 8] = static_cast<unsigned char>(flipped[bit / 8] ^ (1u << (bit % 8)));
        expectSameAnswer(flipped, "bit " + std::to_string(bit) + " flipped");
    }
    // Noise.
    uint32_t seed = 5;
    for (int round = 0; round < 2000; ++round) {
        Bytes noise(1 + round % 300);
        for (unsigned char& b : noise) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<unsigned char>(seed >> 24);
        }
        expectSameAnswer(noise, "noise " + std::to_string(round));
    }
}

TEST(DeflateBlocks, RefusesCodesThatZlibRefuses) {
    // Code-length code: 18 one bit, 0 and 2 two bits each (a complete code).
    std::vector<int> cl(19, 0);
    cl[18] = 1;
    cl[0] = 2;
    cl[2] = 2;
    // Literal 0 and the end code two bits each, the other 255 literals none, no distance
    // code: half the literal code's room is unused. Then literal 0 (00) and the end (01).
    const Bytes incomplete = handMadeBlock(cl, {{2, 0, 0}, {18, 127, 7}, {18, 106, 7}, {2, 0, 0}, {0, 0, 0}},
                                           {{0, 2}, {1, 2}});
    // Literals 0, 1 and 255 and the end code two bits each fill the room: a valid stream of
    // literals 0 and 1 and the end.
    const Bytes complete = handMadeBlock(
        cl, {{2, 0, 0}, {2, 0, 0}, {18, 127, 7}, {18, 104, 7}, {2, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {{0, 2}, {1, 2}, {3, 2}});
    // A repeat of the length before as the very first length (16 takes 0's place).
    std::vector<int> repeatFirst(19, 0);
    repeatFirst[18] = 1;
    repeatFirst[16] = 2;
    repeatFirst[2] = 2;
    const Bytes noLengthBefore = handMadeBlock(
        repeatFirst, {{16, 0, 2}, {18, 127, 7}, {18, 104, 7}, {2, 0, 0}, {2, 0, 0}}, {{0, 2}});
    DeflateBlockEnds ends;
    EXPECT_FALSE(findDeflateBlockEnds(incomplete.data(), incomplete.size(), &ends));
    EXPECT_FALSE(findDeflateBlockEnds(noLengthBefore.data(), noLengthBefore.size(), &ends));
    expectSameAnswer(incomplete, "an incomplete literal code");
    expectSameAnswer(noLengthBefore, "a repeat with no length before");
    ASSERT_TRUE(findDeflateBlockEnds(complete.data(), complete.size(), &ends));
    expectSameAnswer(complete, "the complete code");
}
