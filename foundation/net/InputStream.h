#pragma once
// InputStream: the base of the pull streams of bytes that HTTP heads and bodies are read
// from, with per-call time-outs and a line reader whose deadline covers the whole line.
//
// A stream is used by one thread at a time. Time-outs are milliseconds; a negative value
// waits without limit. Reads raise IOException for a broken source and TimeoutException when
// a wait passes with nothing read.

#include "foundation/base/Exception.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

class InputStream {
public:
    // A text line longer than the stream's line size limit.
    class LineSizeLimitExceeded : public IOException {};

    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    // Up to length (> 0) bytes into buffer within ms: the count read (at least 1), or -1 at
    // the end of the stream.
    virtual int read(char* buffer, int length, int ms) = 0;
    virtual int read(char* buffer, int length) { return read(buffer, length, timeoutMs); }
    // One byte as 0-255 within ms, or -1 at the end of the stream.
    virtual int read(int ms) = 0;
    virtual int read() { return read(timeoutMs); }
    // Bytes that can be read without waiting.
    virtual int64_t available() = 0;
    virtual void close() {}

    // Reads up to '\n' (or the end of the stream) and returns the line without the '\n' and
    // without one trailing '\r'. The whole line must arrive within timeoutMs, counted from the
    // call. Throws TimeoutException when it does not, LineSizeLimitExceeded when the line
    // grows past the limit, and whatever the byte reads throw; in all these cases the bytes
    // read so far stay buffered and the next readLine continues the same line.
    virtual String readLine();
    // limit <= 0: no limit.
    virtual void setLineSizeLimit(int limit) { lineSizeLimit = limit; }
    virtual int getLineSizeLimit() const { return lineSizeLimit; }

    // The start of a line whose reading was interrupted by an exception.
    const String& pendingLine() const { return lineBuffer; }
    // Whether the last line readLine returned was ended by the end of the stream rather than
    // by '\n' (an empty result then means there was nothing left).
    bool lineEndedStream() const { return m_lineEndedStream; }

    // Time-out of the reads that take none, and of readLine.
    int timeoutMs = -1;

protected:
    int lineSizeLimit = 0;
    String lineBuffer;
    bool m_lineEndedStream = false;
};

} // namespace velmio
