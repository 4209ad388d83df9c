// The relay packet reader. Byte 0 picks the piece size (0: everything at once) in which the
// rest is written to a socket pair; after each piece the reader polls with a 0 ms time-out,
// as the session channels do, and at the end reads until the writer's close is seen. The
// same bytes are also decoded in memory as one packet. The reader's AES key is fixed, so
// seeds made with it reach the decompressors.

#include "foundation/base/Exception.h"
#include "session/wire/XPacketZipAes.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace velmio;

namespace {

const char kKey[17] = "fuzz-packet-key!";

// Polls until the time-out; returns false once the peer's close has been seen.
bool drain(XPacketZipAes& reader) {
    Array<char> out;
    for (;;) {
        try {
            reader.read(&out);
            if (out.count > XPacket::MaxBodyLength + XPacket::MaxPlainPrefix)
                std::abort();
        } catch (const TimeoutException&) {
            return true;
        } catch (const XPacket::FormatException&) {
            // refused: the stream goes on after what was dropped
        } catch (const NoConnectionException&) {
            return false;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1 << 16))
        return 0;
    size_t piece = data[0] ? data[0] : size;
    std::vector<char> bytes(data + 1, data + size); // exact heap copy

    XPacketZipAes memory;
    memory.zipAes().setKey(kKey, 16);
    Array<char> out;
    try {
        memory.decode(bytes.data(), static_cast<int>(bytes.size()), &out);
    } catch (const XPacket::FormatException&) {
    }

    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0)
        return 0;
    XPacketZipAes reader;
    reader.zipAes().setKey(kKey, 16);
    reader.setSocket(fds[1]);
    reader.setTimeout(0);
    for (size_t at = 0; at < bytes.size(); at += piece) {
        size_t n = bytes.size() - at < piece ? bytes.size() - at : piece;
        if (sendAll(fds[0], bytes.data() + at, static_cast<int>(n)) != static_cast<int>(n))
            std::abort();
        drain(reader);
    }
    shutdown(fds[0], SHUT_WR);
    reader.setTimeout(1000);
    while (drain(reader)) {
    }
    close(fds[0]);
    close(fds[1]);
    return 0;
}
