#include "foundation/http/HttpInputStream.h"

namespace velmio {

HttpInputStream::~HttpInputStream() { close(); }

void HttpInputStream::finish() {
    if (!keepAlive && connection)
        connection->close();
    connection = nullptr;
}

template <typename Read>
int HttpInputStream::readFromSource(Read readOnce) {
    if (remaining == 0) {
        finish();
        return -1;
    }
    if (!source)
        throw IOException();
    int n;
    try {
        n = readOnce();
    } catch (const TimeoutException&) {
        throw;
    } catch (const SocketException&) {
        if (remaining < 0)
            return -1;
        throw IOException();
    }
    if (n < 0) {
        if (remaining > 0)
            throw IOException(); // the body broke off before its announced length
        return -1;
    }
    return n;
}

int HttpInputStream::read(char* buffer, int length, int ms) {
    int ask = remaining > 0 && remaining < length ? remaining : length;
    int n = readFromSource([&] { return source->read(buffer, ask, ms < 0 ? -1 : ms); });
    if (n > 0 && remaining > 0) {
        remaining -= n;
        if (remaining == 0)
            finish();
    }
    return n;
}

int HttpInputStream::read(int ms) {
    int c = readFromSource([&] { return source->read(ms < 0 ? -1 : ms); });
    if (c >= 0 && remaining > 0) {
        if (--remaining == 0)
            finish();
    }
    return c;
}

int64_t HttpInputStream::available() {
    if (remaining == 0) {
        finish();
        return 0;
    }
    if (!source)
        throw IOException();
    int64_t n;
    try {
        n = source->available();
    } catch (const Exception&) {
        throw IOException();
    }
    return remaining > 0 && n > remaining ? remaining : n;
}

void HttpInputStream::close() {
    if (remaining <= 0)
        finish();
    source = nullptr;
}

} // namespace velmio
