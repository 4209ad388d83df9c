#pragma once
// ZlibStreamCompressor: one zlib stream built from data that arrives in pieces, for a message
// whose bytes are still being produced while the first ones are compressed. The result is
// an ordinary zlib stream of all the pieces in order, as zlibCompressBuffer makes of them in
// one buffer: zlibUncompressBuffer reads it.
//
// begin() starts a stream (any unfinished one is dropped), add() compresses a piece, finish()
// ends the stream; output() holds the stream so far and, after finish(), all of it. The
// deflate state is kept from stream to stream (reset, not rebuilt).
//
// Not thread-safe: one thread at a time uses an object. Allocation failure throws
// MemoryException.

#include "foundation/base/Array.h"

#include <cstdint>
#include <memory>

namespace velmio {

class ZlibStreamCompressor {
public:
    ZlibStreamCompressor();
    ~ZlibStreamCompressor();
    ZlibStreamCompressor(const ZlibStreamCompressor&) = delete;
    ZlibStreamCompressor& operator=(const ZlibStreamCompressor&) = delete;

    // Starts a new stream at level (-1 to 9, as zlibCompressBuffer); false for another level
    // or when zlib cannot start (the object then takes no data until the next begin).
    bool begin(int level);
    // Compresses length bytes after those added before; false when no stream is open or
    // zlib fails (the stream is then closed). Nothing to add (length <= 0) is true.
    bool add(const char* data, int length);
    // Ends the stream; false when none was open or zlib fails. output() then holds the whole
    // stream (empty after a failure).
    bool finish();
    // Drops the open stream, if any.
    void abandon();

    bool isOpen() const { return m_open; }
    // Bytes added to the open (or last finished) stream.
    int64_t inputLength() const { return m_inputLength; }
    const Array<char>& output() const { return m_output; }
    Array<char>& output() { return m_output; }

private:
    struct State;
    bool run(const char* data, int length, int flush);

    std::unique_ptr<State> m_state;
    Array<char> m_output;
    int64_t m_inputLength = 0;
    bool m_open = false;
};

} // namespace velmio
