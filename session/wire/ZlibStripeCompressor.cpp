#include "session/wire/ZlibStripeCompressor.h"

#include <zlib.h>

#include <climits>

namespace velmio {

struct ZlibStripeCompressor::State {
    z_stream stream{};
    int level = 0;
    bool ready = false;
    ~State() {
        if (ready)
            deflateEnd(&stream);
    }
};

ZlibStripeCompressor::ZlibStripeCompressor() : m_state(std::make_unique<State>()) {}

ZlibStripeCompressor::~ZlibStripeCompressor() = default;

bool ZlibStripeCompressor::compress(int level, const char* prime, int primeLength, const char* data, int length,
                                    bool last, Array<char>* out) {
    out->setCount(0);
    if (level < Z_DEFAULT_COMPRESSION || level > 9 || length < 0 || (length > 0 && !data))
        return false;
    State& s = *m_state;
    if (s.ready && s.level != level) {
        deflateEnd(&s.stream);
        s.stream = z_stream{};
        s.ready = false;
    }
    if (!s.ready) {
        // Raw deflate (no header of its own), the window and memory of zlib's defaults.
        if (deflateInit2(&s.stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        s.ready = true;
        s.level = level;
    } else if (deflateReset(&s.stream) != Z_OK) {
        return false;
    }
    z_stream& stream = s.stream;
    if (prime && primeLength > 0) {
        int used = primeLength < WindowBytes ? primeLength : WindowBytes;
        if (deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(prime + primeLength - used),
                                 static_cast<uInt>(used)) != Z_OK)
            return false;
    }
    // deflateBound covers the data; the flush adds at most a few bytes.
    uLong bound = deflateBound(&stream, static_cast<uLong>(length)) + 16;
    if (bound > INT_MAX)
        return false;
    out->setCount(static_cast<int>(bound));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = reinterpret_cast<Bytef*>(out->data);
    stream.avail_out = static_cast<uInt>(bound);
    int rc = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    bool done = last ? rc == Z_STREAM_END : rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0;
    if (!done) {
        out->setCount(0);
        return false;
    }
    out->setCount(static_cast<int>(bound - stream.avail_out));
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
    uLong value = ::adler32(0L, Z_NULL, 0);
    if (data && length > 0)
        value = ::adler32(value, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length));
    return static_cast<uint32_t>(value);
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
