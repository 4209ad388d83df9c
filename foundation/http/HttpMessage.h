#pragma once
// HttpMessage: the base of HTTP/1.x requests and responses: a header list, a body, an
// incremental parser that accepts bytes in any chunking, and a serializer.
//
// Parsing runs through the states kStartLine -> kHeaders -> kBody -> kComplete; reset()
// returns to kStartLine, so one object serves many exchanges. A message with a
// Content-Length is complete once that many body bytes arrived (bytes after it are
// dropped); without one it stays in kBody and its reader decides where the body ends.
// Malformed input raises HttpException: a start line without its spaces, a header line
// without ':' or with an empty name, a Content-Length that is not a decimal number from 0 to
// INT_MAX (or two that differ), a head larger than kMaxHeadSize. A message is used by one
// thread at a time.

#include "foundation/base/Array.h"
#include "foundation/http/HttpHeaders.h"
#include "foundation/text/String.h"

namespace velmio {

class InputStream;

class HttpMessage {
public:
    enum State { kStartLine = 0, kHeaders = 1, kBody = 2, kComplete = 3 };
    // Bytes of start line and headers (with their line ends) a parsed message may have.
    static constexpr int kMaxHeadSize = 256 * 1024;

    HttpMessage();
    HttpMessage(const HttpMessage&) = delete;
    HttpMessage& operator=(const HttpMessage&) = delete;
    virtual ~HttpMessage() = default;

    // Appends a header (subclasses may look at it on the way).
    virtual void setHeader(const char* name, const char* value);
    // Called once when the blank line after the headers is parsed.
    virtual void onHeadersComplete() {}
    // Interprets startLine; throws HttpException when it is malformed or when the message is
    // still in kStartLine.
    virtual void parseStartLine() = 0;
    // Composes startLine from the message's fields before serializing.
    virtual void buildStartLine() = 0;

    // Empties everything and returns to kStartLine.
    virtual void reset();

    bool hasContentLength() const;
    // The Content-Length, 0 when there is none. Throws HttpException when it is malformed.
    int getContentLength() const;

    // Parses data (any chunking); see the class comment. Returns how many of the bytes it
    // took: all of them until the message is complete, none once it is; the bytes after a
    // complete message (the next one on a kept-alive connection) are left to the caller.
    // Throws HttpException.
    int feed(const char* data, int length);
    // Adds body bytes, never beyond the Content-Length; completes the message when it is
    // reached.
    void appendBody(const char* data, int length);
    // Reads lines from stream until the head is complete; body bytes are left in the stream.
    // With timeoutMs >= 0 the whole head must arrive within it (TimeoutException); a line
    // read that times out is resumed while time is left. Throws HttpException for a
    // malformed head, IOException when the stream ends first, and what the stream throws.
    void readHead(InputStream* stream);

    // startLine (built now) + "\r\n" + the headers + "\r\n". Throws HttpException when a
    // line would contain CR, LF or NUL.
    String headText();
    // out = headText() followed by the body.
    void serialize(Array<char>* out);
    // The body becomes these bytes, and the Content-Length header their count.
    void setBody(const char* data, int length);

    int state() const { return m_parseState; }
    bool isComplete() const { return m_parseState == kComplete; }

    HttpHeaders headers;
    Array<char> body;
    String startLine;
    int timeoutMs = -1; // deadline of readHead; negative: none

protected:
    // Index in m_raw after the next line end, with the trimmed line in line; -1 when no
    // complete line (with one byte of look-ahead) is there yet.
    int extractLine(String& line);
    void takeHeaderLine(const String& line);

    Array<char> m_raw;       // fed bytes not consumed yet
    int m_parsePosition = 0; // first unconsumed byte of m_raw
    int m_scanPosition = 0;  // where the search for the next line end resumes
    int m_parseState = kStartLine;
    int m_contentLength = -1; // from the first Content-Length header; -1: none seen
};

} // namespace velmio
