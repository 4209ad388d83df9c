#pragma once
// Helpers of the session tests: connected socket pairs, test data and packet keys.

#include "foundation/base/Array.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

namespace velmio::test {

// Two connected non-blocking stream sockets, closed by the destructor unless released.
struct SocketPair {
    int a = -1;
    int b = -1;

    // A Unix-domain pair (fast; no TCP options).
    static SocketPair local() {
        SocketPair pair;
        int fds[2];
        EXPECT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds));
        pair.a = fds[0];
        pair.b = fds[1];
        return pair;
    }

    // A TCP connection over 127.0.0.1. sendBuffer and receiveBuffer (when > 0) set SO_SNDBUF
    // on a and SO_RCVBUF on b before the connection exists, so the window is small too.
    static SocketPair tcp(int sendBuffer = 0, int receiveBuffer = 0) {
        SocketPair pair;
        int listener = createSocket(true);
        if (receiveBuffer > 0)
            ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        SocketAddress address;
        address.set("127.0.0.1", 0);
        bindSocket(listener, address);
        listenSocket(listener, 1);
        pair.a = createSocket(true);
        if (sendBuffer > 0)
            ::setsockopt(pair.a, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        connectWithTimeout(pair.a, getLocalAddress(listener), 5000);
        pair.b = acceptWithTimeout(listener, nullptr, 5000);
        closeSocket(listener);
        EXPECT_GE(pair.b, 0);
        return pair;
    }

    SocketPair() = default;
    SocketPair(SocketPair&& other) noexcept : a(std::exchange(other.a, -1)), b(std::exchange(other.b, -1)) {}
    SocketPair& operator=(SocketPair&& other) noexcept {
        if (this != &other) {
            closeBoth();
            a = std::exchange(other.a, -1);
            b = std::exchange(other.b, -1);
        }
        return *this;
    }
    ~SocketPair() { closeBoth(); }

    void closeBoth() {
        if (a >= 0)
            ::close(a);
        if (b >= 0)
            ::close(b);
        a = b = -1;
    }
};

// Writes all bytes on a blocking wait (test peers only).
inline void writeAll(int handle, const void* data, size_t length) {
    sendAll(handle, static_cast<const char*>(data), static_cast<int>(length));
}

inline std::string randomBytes(size_t length, uint32_t seed = 7) {
    std::mt19937 rng(seed);
    std::string s(length, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

// Text-like bytes that every compressor shrinks.
inline std::string compressibleBytes(size_t length) {
    static const char words[] = "screen box cursor relay packet viewer presenter ";
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i)
        s[i] = words[(i * 7 + i / 97) % (sizeof words - 1)];
    return s;
}

inline std::string toString(const Array<char>& bytes) {
    return std::string(bytes.data ? bytes.data : "", static_cast<size_t>(bytes.count));
}

inline Array<char> toArray(const std::string& s) {
    Array<char> a;
    a.append(s.data(), static_cast<int>(s.size()));
    return a;
}

// A message of a code byte and then zeros, length bytes in all (what a compression bomb
// inflates to), with its zlib stream at zlib's default level: for packets made ahead
// (XPacketZipAes::encodeCompressed) that cost their sender only the encryption.
struct CompressedZeros {
    Array<char> message;
    Array<char> zlib;
};
inline CompressedZeros compressedZeros(int code, int length) {
    CompressedZeros out;
    out.message.setCount(length);
    std::memset(out.message.data, 0, static_cast<size_t>(length));
    out.message[0] = static_cast<char>(code);
    uLongf size = compressBound(static_cast<uLong>(length));
    out.zlib.setCount(static_cast<int>(size));
    EXPECT_EQ(Z_OK, compress2(reinterpret_cast<Bytef*>(out.zlib.data), &size,
                              reinterpret_cast<const Bytef*>(out.message.data), static_cast<uLong>(length),
                              Z_DEFAULT_COMPRESSION));
    out.zlib.setCount(static_cast<int>(size));
    return out;
}

// A zlib stream of `zeros` zero bytes, made without holding them (a compression bomb).
inline std::string zlibOfZeros(size_t zeros) {
    z_stream stream{};
    deflateInit(&stream, 9);
    static const unsigned char chunk[1 << 16] = {};
    std::string out;
    unsigned char buffer[1 << 14];
    size_t left = zeros;
    int rc = Z_OK;
    do {
        size_t n = left < sizeof chunk ? left : sizeof chunk;
        left -= n;
        stream.next_in = const_cast<unsigned char*>(chunk);
        stream.avail_in = uInt(n);
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            rc = deflate(&stream, left ? Z_NO_FLUSH : Z_FINISH);
            out.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (left);
    deflateEnd(&stream);
    EXPECT_EQ(Z_STREAM_END, rc);
    return out;
}

inline bool writeFileForTest(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline std::string readFileForTest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline const char kKey32[33] = "0123456789abcdefGHIJKLMNOPQRSTUV";

} // namespace velmio::test
