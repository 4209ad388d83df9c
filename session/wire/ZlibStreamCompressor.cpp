#include "session/wire/ZlibStreamCompressor.h"

#include <zlib.h>

#include <climits>

namespace velmio {

struct ZlibStreamCompressor::State {
    z_stream stream{};
    int level = 0;
    bool ready = false;
    ~State() {
        if (ready)
            deflateEnd(&stream);
    }
};

ZlibStreamCompressor::ZlibStreamCompressor() : m_state(std::make_unique<State>()) {}

ZlibStreamCompressor::~ZlibStreamCompressor() = default;

bool ZlibStreamCompressor::begin(int level) {
    m_open = false;
    m_inputLength = 0;
    m_output.setCount(0);
    if (level < Z_DEFAULT_COMPRESSION || level > 9)
        return false;
    State& s = *m_state;
    if (!s.ready) {
        if (deflateInit(&s.stream, level) != Z_OK)
            return false;
        s.ready = true;
        s.level = level;
    } else {
        if (deflateReset(&s.stream) != Z_OK)
            return false;
        if (level != s.level) {
            if (deflateParams(&s.stream, level, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            s.level = level;
        }
    }
    m_open = true;
    return true;
}

bool ZlibStreamCompressor::run(const char* data, int length, int flush) {
    z_stream& stream = m_state->stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(length);
    for (;;) {
        // Room for what this piece can give at worst, so a loop rarely turns twice.
        int64_t room = static_cast<int64_t>(deflateBound(&stream, stream.avail_in)) + 64;
        int64_t wanted = m_output.count + room;
        if (wanted > INT_MAX) {
            abandon();
            return false;
        }
        int produced = m_output.count;
        if (m_output.capacity < wanted)
            m_output.setCapacity(static_cast<int>(wanted + wanted / 4 < INT_MAX ? wanted + wanted / 4 : wanted));
        m_output.setCount(static_cast<int>(wanted));
        stream.next_out = reinterpret_cast<Bytef*>(m_output.data + produced);
        stream.avail_out = static_cast<uInt>(room);
        int rc = deflate(&stream, flush);
        m_output.setCount(static_cast<int>(wanted - stream.avail_out));
        if (rc == Z_STREAM_END)
            return true;
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            abandon();
            return false;
        }
        if (flush == Z_NO_FLUSH && stream.avail_in == 0 && stream.avail_out != 0)
            return true; // all taken (a finish ends only with Z_STREAM_END)
        if (rc == Z_BUF_ERROR && stream.avail_out != 0) {
            abandon(); // no progress possible
            return false;
        }
    }
}

bool ZlibStreamCompressor::add(const char* data, int length) {
    if (!m_open)
        return false;
    if (!data || length <= 0)
        return true;
    m_inputLength += length;
    return run(data, length, Z_NO_FLUSH);
}

bool ZlibStreamCompressor::finish() {
    if (!m_open)
        return false;
    bool ok = run(nullptr, 0, Z_FINISH);
    m_open = false;
    if (!ok)
        m_output.setCount(0);
    return ok;
}

void ZlibStreamCompressor::abandon() {
    m_open = false;
    m_output.setCount(0);
}

} // namespace velmio
