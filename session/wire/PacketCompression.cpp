#include "session/wire/PacketCompression.h"

#include "foundation/base/Exception.h"

#include <libdeflate.h>
#include <lzo1x.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>

namespace velmio {

namespace {

bool lzoReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = lzo_init() == LZO_E_OK; });
    return ready;
}

// One deflate and one inflate stream per thread, reset for every buffer: a packet then costs
// no allocation inside zlib (compress2 and a fresh inflate allocate their state each call).
struct Deflater {
    z_stream stream{};
    int level = 0;
    bool ready = false;
    ~Deflater() {
        if (ready)
            deflateEnd(&stream);
    }
    bool start(int wanted) {
        if (!ready) {
            if (deflateInit(&stream, wanted) != Z_OK)
                return false;
            ready = true;
            level = wanted;
            return true;
        }
        if (deflateReset(&stream) != Z_OK)
            return false;
        if (wanted != level) {
            if (deflateParams(&stream, wanted, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            level = wanted;
        }
        return true;
    }
};

// One decompressor per thread: it holds no state between calls, only its tables.
struct Decompressor {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(decompressor); }
};

// First output size of a decompression: max(capacity, 4 x input), within [1, maxOutput].
int firstOutputSize(const Array<char>& out, int inputLength, int maxOutput) {
    int64_t size = std::max<int64_t>(out.capacity, static_cast<int64_t>(inputLength) * 4);
    return static_cast<int>(std::clamp<int64_t>(size, 1, maxOutput));
}

// Doubles size within maxOutput; false when it already is the bound.
bool growOutput(int& size, int maxOutput) {
    if (size >= maxOutput)
        return false;
    size = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(size) * 2, maxOutput));
    return true;
}

enum class Attempt { Done, TooSmall, Failed };

// Decompresses whole into out with attempt(buffer, size, &produced), a decompressor that
// wants all of its output room at once: a buffer found too small is doubled and the input
// decompressed again from its start, so a stream costs at most about twice its
// decompression, and never more room than maxOutput.
template <class Decompress>
bool decompressWhole(int length, Array<char>* out, int maxOutput, Decompress attempt) {
    int size = firstOutputSize(*out, length, maxOutput);
    for (;;) {
        out->setCount(0); // a larger buffer copies nothing of the attempt before
        out->setCount(size);
        size_t produced = 0;
        const Attempt result = attempt(out->data, static_cast<size_t>(size), &produced);
        if (result == Attempt::Done) {
            out->setCount(static_cast<int>(produced));
            return true;
        }
        if (result == Attempt::Failed || !growOutput(size, maxOutput))
            break; // damaged or truncated data, or beyond the bound
    }
    out->setCount(0);
    return false;
}

} // namespace

bool zlibCompressBuffer(const char* data, int length, Array<char>* out, int level) {
    out->setCount(0);
    if (!data || length < 0 || level < Z_DEFAULT_COMPRESSION || level > 9)
        return false;
    uLong bound = compressBound(static_cast<uLong>(length)) + 100;
    if (bound > INT_MAX)
        return false;
    thread_local Deflater deflater;
    if (!deflater.start(level))
        return false;
    out->setCount(static_cast<int>(bound));
    z_stream& stream = deflater.stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = reinterpret_cast<Bytef*>(out->data);
    stream.avail_out = static_cast<uInt>(bound);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        out->setCount(0);
        return false;
    }
    out->setCount(static_cast<int>(stream.total_out));
    return true;
}

bool zlibUncompressBuffer(const char* data, int length, Array<char>* out, int maxOutput) {
    out->setCount(0);
    if (!data || length <= 0 || maxOutput <= 0)
        return false;
    thread_local Decompressor inflater;
    if (!inflater.decompressor)
        throw MemoryException();
    // libdeflate inflates a whole stream into one buffer, in about half of zlib's time.
    return decompressWhole(length, out, maxOutput, [&](char* buffer, size_t size, size_t* produced) {
        switch (libdeflate_zlib_decompress(inflater.decompressor, data, static_cast<size_t>(length), buffer, size,
                                           produced)) {
        case LIBDEFLATE_SUCCESS:
            return Attempt::Done;
        case LIBDEFLATE_INSUFFICIENT_SPACE:
            return Attempt::TooSmall;
        default:
            return Attempt::Failed;
        }
    });
}

bool zlibUncompressBuffer(const Array<char>& data, Array<char>* out, int maxOutput) {
    return zlibUncompressBuffer(data.data, data.count, out, maxOutput);
}

bool lzoCompressBuffer(const char* data, int length, Array<char>* out) {
    out->setCount(0);
    if (!data || length < 0 || !lzoReady())
        return false;
    int64_t bound = static_cast<int64_t>(length) + length / 16 + 67;
    if (bound > INT_MAX)
        return false;
    // The dictionary holds pointers: its size depends on the word size (128 KiB on 64 bits).
    thread_local std::unique_ptr<lzo_align_t[]> work(
        new lzo_align_t[(LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t)]);
    out->setCount(static_cast<int>(bound));
    lzo_uint produced = 0;
    int rc = lzo1x_1_compress(reinterpret_cast<const unsigned char*>(data), static_cast<lzo_uint>(length),
                              reinterpret_cast<unsigned char*>(out->data), &produced, work.get());
    if (rc != LZO_E_OK || produced > static_cast<lzo_uint>(bound)) {
        out->setCount(0);
        return false;
    }
    out->setCount(static_cast<int>(produced));
    return true;
}

bool lzoUncompressBuffer(const char* data, int length, Array<char>* out, int maxOutput) {
    out->setCount(0);
    if (!data || length <= 0 || maxOutput <= 0 || !lzoReady())
        return false;
    return decompressWhole(length, out, maxOutput, [&](char* buffer, size_t size, size_t* produced) {
        lzo_uint made = static_cast<lzo_uint>(size);
        const int rc = lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(data),
                                             static_cast<lzo_uint>(length), reinterpret_cast<unsigned char*>(buffer),
                                             &made, nullptr);
        *produced = static_cast<size_t>(made);
        return rc == LZO_E_OK ? Attempt::Done : rc == LZO_E_OUTPUT_OVERRUN ? Attempt::TooSmall : Attempt::Failed;
    });
}

bool lzoUncompressBuffer(const Array<char>& data, Array<char>* out, int maxOutput) {
    return lzoUncompressBuffer(data.data, data.count, out, maxOutput);
}

} // namespace velmio
