#include "session/wire/ZlibStripeCompressor.h"

#include "session/wire/DeflateBlocks.h"

#include <libdeflate.h>
#include <zlib.h>

#include <climits>

namespace velmio {

struct ZlibStripeCompressor::State {
    libdeflate_compressor* compressor = nullptr;
    int level = -2;
    ~State() {
        if (compressor)
            libdeflate_free_compressor(compressor);
    }
};

ZlibStripeCompressor::ZlibStripeCompressor() : m_state(std::make_unique<State>()) {}

ZlibStripeCompressor::~ZlibStripeCompressor() = default;

bool ZlibStripeCompressor::compress(int level, const char* data, int length, bool last, Array<char>* out) {
    out->setCount(0);
    if (level < Z_DEFAULT_COMPRESSION || level > 9 || length < 0 || (length > 0 && !data))
        return false;
    State& s = *m_state;
    if (s.level != level) {
        if (s.compressor)
            libdeflate_free_compressor(s.compressor);
        // libdeflate's levels 0-9 mean what zlib's do; its default is zlib's default too.
        s.compressor = libdeflate_alloc_compressor(level == Z_DEFAULT_COMPRESSION ? 6 : level);
        if (!s.compressor) {
            s.level = -2;
            throw MemoryException();
        }
        s.level = level;
    }
    // The bound covers the data; the stored block after it adds five bytes.
    const size_t bound = libdeflate_deflate_compress_bound(s.compressor, static_cast<size_t>(length)) + 8;
    if (bound > INT_MAX)
        return false;
    out->setCount(static_cast<int>(bound));
    const size_t written = libdeflate_deflate_compress(s.compressor, data, static_cast<size_t>(length), out->data,
                                                       bound);
    if (written == 0) {
        out->setCount(0);
        return false;
    }
    out->setCount(static_cast<int>(written));
    if (!last && !continueAfter(out)) {
        out->setCount(0);
        return false;
    }
    return true;
}

bool ZlibStripeCompressor::continueAfter(Array<char>* out) {
    DeflateBlockEnds ends;
    if (!findDeflateBlockEnds(reinterpret_cast<const unsigned char*>(out->data), static_cast<size_t>(out->count),
                              &ends))
        return false;
    const int64_t lastHeader = ends.lastHeaderBit;
    const int64_t end = ends.endBit;
    auto* bytes = reinterpret_cast<unsigned char*>(out->data);
    bytes[lastHeader / 8] = static_cast<unsigned char>(bytes[lastHeader / 8] & ~(1u << (lastHeader % 8)));
    // An empty stored block: three zero bits (not final, stored), zeros to the byte's end,
    // then the lengths 0 and 0xFFFF.
    const int64_t headerEnd = end + 3;
    const int whole = static_cast<int>((headerEnd + 7) / 8);
    if (end % 8)
        bytes[end / 8] = static_cast<unsigned char>(bytes[end / 8] & ((1u << (end % 8)) - 1));
    out->setCount(whole); // the bound left room for the marker
    bytes = reinterpret_cast<unsigned char*>(out->data);
    for (int64_t i = (end + 7) / 8; i < whole; ++i)
        bytes[i] = 0;
    const char marker[4] = {0, 0, static_cast<char>(0xFF), static_cast<char>(0xFF)};
    out->append(marker, 4);
    return true;
}

void ZlibStripeCompressor::appendHeader(int level, Array<char>* out) {
    // Deflate with a 32 KiB window; the level hint as zlib writes it; the check bits make
    // the pair a multiple of 31.
    int hint = level == Z_DEFAULT_COMPRESSION || level == 6 ? 2 : level >= 7 ? 3 : level >= 2 ? 1 : 0;
    int cmf = 0x78;
    int flg = hint << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    out->add(static_cast<char>(cmf));
    out->add(static_cast<char>(flg));
}

uint32_t ZlibStripeCompressor::adler32(const char* data, int length) {
    uint32_t value = libdeflate_adler32(1, nullptr, 0);
    if (data && length > 0)
        value = libdeflate_adler32(value, data, static_cast<size_t>(length));
    return value;
}

uint32_t ZlibStripeCompressor::joinAdler32(uint32_t a, uint32_t b, int64_t lengthOfB) {
    return static_cast<uint32_t>(adler32_combine(a, b, static_cast<z_off_t>(lengthOfB)));
}

void ZlibStripeCompressor::appendTrailer(uint32_t adler, Array<char>* out) {
    out->add(static_cast<char>(adler >> 24));
    out->add(static_cast<char>(adler >> 16));
    out->add(static_cast<char>(adler >> 8));
    out->add(static_cast<char>(adler));
}

} // namespace velmio
