#include "foundation/net/BufferedInputStream.h"

#include <cstring>

namespace velmio {

BufferedInputStream::BufferedInputStream() { buffer.setCount(kBufferSize); }

BufferedInputStream::~BufferedInputStream() { close(); }

void BufferedInputStream::setSource(InputStream* newSource) {
    source = newSource;
    position = end = 0;
    lineBuffer = String(); // a line broken off on the old source does not continue here
}

bool BufferedInputStream::fill(int ms) {
    if (position < end)
        return true;
    if (!source)
        throw IOException();
    position = end = 0;
    int n = source->read(buffer.data, kBufferSize, ms);
    if (n < 0)
        return false;
    end = n;
    return true;
}

int BufferedInputStream::read(char* out, int length, int ms) {
    if (!fill(ms))
        return -1;
    int n = end - position;
    if (n > length)
        n = length;
    std::memcpy(out, buffer.data + position, static_cast<size_t>(n));
    position += n;
    return n;
}

int BufferedInputStream::read(int ms) {
    if (!fill(ms))
        return -1;
    return static_cast<unsigned char>(buffer.data[position++]);
}

int64_t BufferedInputStream::available() {
    int64_t buffered = end - position;
    return source ? buffered + source->available() : buffered;
}

void BufferedInputStream::close() {
    source = nullptr;
    position = end = 0;
}

} // namespace velmio
