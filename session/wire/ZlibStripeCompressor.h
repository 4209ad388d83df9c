#pragma once
// ZlibStripeCompressor: compresses a message in stripes that several threads can work on at
// once, and joins the stripes into one ordinary zlib stream of the message (what
// zlibUncompressBuffer reads, what a peer's inflate reads).
//
// Each stripe is raw deflate data at the message's level, compressed by libdeflate (the
// same format as zlib's, in about half zlib's time at the default level) on its own: its
// matches reach back into the stripe only. Every stripe but the last has the final flag of
// its last block cleared and ends on a byte boundary with an empty stored block; the last
// stripe ends with the final block. The stream is the zlib header, the stripes in order and
// the Adler-32 of the whole message, which joinAdler32 builds from the stripes' own
// checksums. A little longer than one pass over the message would give when the stripes are
// long (some bytes per stripe, and the matches a stripe cannot reach), the same data.
//
// Not thread-safe: one object per thread (it keeps its compressor from stripe to stripe).
// Allocation failure throws MemoryException.

#include "foundation/base/Array.h"

#include <cstdint>
#include <memory>

namespace velmio {

class ZlibStripeCompressor {
public:
    // The two header bytes and the four checksum bytes around the stripes.
    static constexpr int HeaderBytes = 2;
    static constexpr int TrailerBytes = 4;

    ZlibStripeCompressor();
    ~ZlibStripeCompressor();
    ZlibStripeCompressor(const ZlibStripeCompressor&) = delete;
    ZlibStripeCompressor& operator=(const ZlibStripeCompressor&) = delete;

    // Replaces out with the stripe of length bytes at data, at zlib level (-1 to 9; -1 is
    // zlib's default, 6). last: the message ends with this stripe. False for a bad level or
    // when the compression fails (out is then empty).
    bool compress(int level, const char* data, int length, bool last, Array<char>* out);

    // The zlib header for a stream at level.
    static void appendHeader(int level, Array<char>* out);
    // Adler-32 of data; join: the checksum of a followed by b, from theirs and b's length.
    static uint32_t adler32(const char* data, int length);
    static uint32_t joinAdler32(uint32_t a, uint32_t b, int64_t lengthOfB);
    // The checksum as the stream's last four bytes (big-endian).
    static void appendTrailer(uint32_t adler, Array<char>* out);

private:
    // Clears the final flag of the raw deflate stream's last block in out and ends it with
    // an empty stored block; false when out is not one whole deflate stream.
    bool continueAfter(Array<char>* out);

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace velmio
