#include "foundation/net/SocketInputStream.h"

#include <cerrno>

namespace velmio {

int SocketInputStream::read(char* buffer, int length, int ms) {
    if (socketHandle < 0)
        throw IOException();
    int n;
    try {
        n = receiveWithTimeout(socketHandle, buffer, length, ms < 0 ? -1 : ms);
    } catch (const TimeoutException&) {
        throw;
    } catch (const SocketException&) {
        throw IOException();
    }
    if (n == 0)
        throw TimeoutException(ETIMEDOUT);
    return n;
}

int SocketInputStream::read(int ms) {
    if (socketHandle < 0)
        throw IOException();
    char c;
    int n;
    try {
        n = receiveWithTimeout(socketHandle, &c, 1, ms < 0 ? -1 : ms);
    } catch (const TimeoutException&) {
        throw;
    } catch (const NoConnectionException&) {
        return -1;
    } catch (const SocketException&) {
        throw IOException();
    }
    if (n == 0)
        throw TimeoutException(ETIMEDOUT);
    return static_cast<unsigned char>(c);
}

int64_t SocketInputStream::available() {
    if (socketHandle < 0)
        throw IOException();
    try {
        return availableBytes(socketHandle);
    } catch (const SocketException&) {
        throw IOException();
    }
}

} // namespace velmio
