#pragma once
// BufferedInputStream: a 10000-byte buffer in front of another stream, so that lines can be
// read byte by byte without a system call per byte. The owner may take the bytes between
// position and end directly (the HTTP client takes the body bytes that came with the head).

#include "foundation/base/Array.h"
#include "foundation/net/InputStream.h"

namespace velmio {

class BufferedInputStream : public InputStream {
public:
    static constexpr int kBufferSize = 10000;

    BufferedInputStream();
    ~BufferedInputStream() override;

    // source is not owned; the buffer and any interrupted line are emptied.
    void setSource(InputStream* source);

    using InputStream::read;
    // Refills from the source (one read of up to kBufferSize bytes within ms) when empty.
    // Throws what the source throws, IOException when there is no source.
    int read(char* buffer, int length, int ms) override;
    int read(int ms) override;
    int64_t available() override;
    // Forgets the source (without closing it) and empties the buffer.
    void close() override;

    InputStream* source = nullptr;
    Array<char> buffer;
    int position = 0; // next byte to hand out
    int end = 0;      // bytes valid in the buffer

private:
    // False at the end of the source.
    bool fill(int ms);
};

} // namespace velmio
