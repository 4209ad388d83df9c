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
#include <new>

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

// One inflate stream per thread for the heads of streams, reset for every one.
struct Inflater {
    z_stream stream{};
    bool ready = inflateInit(&stream) == Z_OK;
    ~Inflater() {
        if (ready)
            inflateEnd(&stream);
    }
};

// One decompressor per thread: it holds no state between calls, only its tables.
struct Decompressor {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(decompressor); }
};

// Output room for a decompression straight into out: what out holds already, or four times
// the input, within [1, maxOutput].
int directOutputSize(const Array<char>& out, int inputLength, int maxOutput) {
    int64_t size = std::max<int64_t>(out.capacity, static_cast<int64_t>(inputLength) * 4);
    return static_cast<int>(std::clamp<int64_t>(size, 1, maxOutput));
}

// Below this much room a decompression goes into the kept buffer and is copied at its size:
// a small message's out would otherwise keep four times its room (and a message queued on
// a channel counts by its storage).
constexpr int64_t DirectFrom = 1 << 20;

// The output room every decompression of this thread may use, sized once to the largest
// bound asked for and kept: a stream that outgrows out's room is decompressed here once, at
// the cost of what it inflates to, instead of into a fresh array for each doubling (each a
// new mapping touched page by page, with the stream decompressed again from its start).
// Only the pages a decompression writes become resident; they stay for the next one.
char* keptOutput(int size) {
    thread_local std::unique_ptr<char[]> kept;
    thread_local int keptSize = 0;
    if (keptSize < size) {
        kept.reset(); // the old room first: never both at once
        keptSize = 0;
        kept.reset(new (std::nothrow) char[static_cast<size_t>(size)]);
        if (!kept)
            throw MemoryException();
        keptSize = size;
    }
    return kept.get();
}

enum class Attempt { Done, TooSmall, Failed };

// Decompresses whole into out with attempt(buffer, size, &produced), a decompressor that
// wants all of its output room at once. Large input first goes straight into out (room for
// four times the input, or what out holds); what does not fit there, and small input, goes
// into the thread's kept room of maxOutput bytes and is copied into out at its size. So a
// stream is decompressed at most twice (the first try stops once out's room is full) and out
// is allocated once, at most at the size of what it holds; nothing beyond maxOutput.
template <class Decompress>
Decompressed decompressWhole(int length, Array<char>* out, int maxOutput, Decompress attempt) {
    const int direct = directOutputSize(*out, length, maxOutput);
    if (direct >= DirectFrom || direct <= out->capacity) {
        out->setCount(0); // a larger buffer copies nothing
        out->setCount(direct);
        size_t produced = 0;
        const Attempt result = attempt(out->data, static_cast<size_t>(direct), &produced);
        if (result == Attempt::Done) {
            out->setCount(static_cast<int>(produced));
            return Decompressed::Whole;
        }
        out->setCount(0);
        if (result == Attempt::Failed)
            return Decompressed::Damaged; // damaged or truncated data
        if (direct >= maxOutput)
            return Decompressed::BeyondBound;
    }
    char* room = keptOutput(maxOutput);
    size_t produced = 0;
    const Attempt result = attempt(room, static_cast<size_t>(maxOutput), &produced);
    if (result != Attempt::Done)
        return result == Attempt::Failed ? Decompressed::Damaged : Decompressed::BeyondBound;
    out->setCount(0);
    out->append(room, static_cast<int>(produced));
    return Decompressed::Whole;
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
    return zlibDecompress(data, length, out, maxOutput) == Decompressed::Whole;
}

Decompressed zlibDecompress(const char* data, int length, Array<char>* out, int maxOutput) {
    out->setCount(0);
    if (!data || length <= 0 || maxOutput <= 0)
        return Decompressed::Damaged;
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

bool zlibInflateHead(const char* data, int length, Array<char>* out, int headBytes) {
    out->setCount(0);
    if (!data || length <= 0 || headBytes <= 0)
        return false;
    thread_local Inflater inflater;
    if (!inflater.ready || inflateReset(&inflater.stream) != Z_OK)
        return false;
    out->setCount(headBytes);
    z_stream& stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = reinterpret_cast<Bytef*>(out->data);
    stream.avail_out = static_cast<uInt>(headBytes);
    // inflate returns once the output room is full or the input is used up.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const int made = headBytes - static_cast<int>(stream.avail_out);
    if (result == Z_STREAM_END || (result == Z_OK && made == headBytes)) {
        out->setCount(made);
        return true;
    }
    out->setCount(0);
    return false;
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
    return lzoDecompress(data, length, out, maxOutput) == Decompressed::Whole;
}

Decompressed lzoDecompress(const char* data, int length, Array<char>* out, int maxOutput) {
    out->setCount(0);
    if (!data || length <= 0 || maxOutput <= 0 || !lzoReady())
        return Decompressed::Damaged;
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

bool lzoDecompressHead(const char* data, int length, Array<char>* out, int room) {
    out->setCount(0);
    if (!data || length <= 0 || room <= 0 || !lzoReady())
        return false;
    out->setCount(room);
    lzo_uint made = static_cast<lzo_uint>(room);
    const int rc = lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(data), static_cast<lzo_uint>(length),
                                         reinterpret_cast<unsigned char*>(out->data), &made, nullptr);
    // On an overrun the decompressor reports what it wrote before the copy that did not fit.
    if ((rc != LZO_E_OK && rc != LZO_E_OUTPUT_OVERRUN) || made > static_cast<lzo_uint>(room)) {
        out->setCount(0);
        return false;
    }
    out->setCount(static_cast<int>(made));
    return true;
}

} // namespace velmio
