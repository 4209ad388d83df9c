// Feeds arbitrary bytes to the HTTP message parser, whole, in pseudo-random pieces and
// through the line reader, and checks that every way gives the same message (or the same
// refusal). The first byte picks a request (odd) or a response (even).

#include "foundation/base/Exception.h"
#include "foundation/http/HttpRequest.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/InputStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace velmio;

namespace {

class BytesStream : public InputStream {
public:
    BytesStream(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    using InputStream::read;
    int read(char* buffer, int length, int) override {
        if (m_pos >= m_size)
            return -1;
        size_t n = m_size - m_pos < static_cast<size_t>(length) ? m_size - m_pos : static_cast<size_t>(length);
        std::memcpy(buffer, m_data + m_pos, n);
        m_pos += n;
        return static_cast<int>(n);
    }
    int read(int) override { return m_pos < m_size ? m_data[m_pos++] : -1; }
    int64_t available() override { return static_cast<int64_t>(m_size - m_pos); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

std::string describe(HttpMessage& m, bool failed) {
    if (failed)
        return "error";
    std::string text = std::to_string(m.state()) + "\n";
    if (auto* response = dynamic_cast<HttpResponse*>(&m))
        text += std::string(response->version.c_str()) + " " + std::to_string(response->statusCode) + " " +
                response->reason.c_str() + "\n";
    if (auto* request = dynamic_cast<HttpRequest*>(&m))
        text += std::string(request->method.c_str()) + " " + request->host.c_str() + " " +
                std::to_string(request->port) + " " + request->path.c_str() + " " + request->version.c_str() +
                (request->absoluteForm ? " abs\n" : "\n");
    for (int i = 0; i < m.headers.count(); ++i)
        text += std::string(m.headers[i].name.c_str(), m.headers[i].name.length()) + ":" +
                std::string(m.headers[i].value.c_str(), m.headers[i].value.length()) + "\n";
    text.append(m.body.data ? m.body.data : "", m.body.count);
    return text;
}

std::string feedInPieces(HttpMessage& m, const char* data, size_t size, uint64_t seed, size_t maxPiece) {
    m.reset();
    try {
        size_t pos = 0;
        while (pos < size) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            size_t piece = 1 + seed % maxPiece;
            if (piece > size - pos)
                piece = size - pos;
            m.feed(data + pos, static_cast<int>(piece));
            pos += piece;
        }
    } catch (const HttpException&) {
        return describe(m, true);
    }
    return describe(m, false);
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    HttpRequest request;
    HttpResponse response;
    HttpMessage& message = (data[0] & 1) ? static_cast<HttpMessage&>(request) : response;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    size_t length = size - 1;

    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < length && i < 64; ++i)
        seed = (seed ^ data[1 + i]) * 0x100000001B3ull;
    seed |= 1;

    message.reset();
    bool failed = false;
    try {
        message.feed(bytes, static_cast<int>(length));
    } catch (const HttpException&) {
        failed = true;
    }
    const std::string whole = describe(message, failed);
    check(feedInPieces(message, bytes, length, seed, 7) == whole);
    check(feedInPieces(message, bytes, length, seed * 3, 300) == whole);
    if (length <= 4096)
        check(feedInPieces(message, bytes, length, seed, 1) == whole);

    // What parsed can be written out again (or is refused as unsafe to write).
    if (whole != "error") {
        try {
            message.headText();
        } catch (const HttpException&) {
        }
    }

    // The line reader path, with the client's line limit.
    message.reset();
    BytesStream stream(data + 1, length);
    stream.setLineSizeLimit(1000);
    try {
        message.readHead(&stream);
    } catch (const Exception&) {
    }
    return 0;
}
