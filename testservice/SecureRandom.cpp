#include "testservice/SecureRandom.h"

#include "foundation/base/Exception.h"

#include <sys/random.h>

#include <cerrno>

namespace velmio {

void SecureRandom::fill(void* out, int length) {
    auto* p = static_cast<unsigned char*>(out);
    int done = 0;
    while (done < length) {
        ssize_t n = getrandom(p + done, static_cast<size_t>(length - done), 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Exception();
        }
        done += static_cast<int>(n);
    }
}

void SecureRandom::bytes(int length, Array<char>& out) {
    out.setCount(0);
    if (length <= 0)
        return;
    if (out.capacity < length)
        out.setCapacity(length);
    fill(out.data, length);
    out.count = length;
}

int64_t SecureRandom::between(int64_t low, int64_t high) {
    uint64_t span = static_cast<uint64_t>(high - low) + 1;
    uint64_t value = 0;
    if (span == 0) { // the whole 64-bit range
        fill(&value, sizeof value);
        return static_cast<int64_t>(value);
    }
    // Rejection sampling keeps the distribution uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    do
        fill(&value, sizeof value);
    while (value >= limit);
    return low + static_cast<int64_t>(value % span);
}

String SecureRandom::digits(int length) {
    String text;
    for (int i = 0; i < length; ++i)
        text.append(static_cast<char>('0' + between(i == 0 ? 1 : 0, 9)));
    return text;
}

String SecureRandom::hexToken(int length) {
    static const char hex[] = "0123456789abcdef";
    Array<char> raw;
    bytes(length, raw);
    String text;
    for (int i = 0; i < raw.count; ++i) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        text.append(hex[c >> 4]);
        text.append(hex[c & 15]);
    }
    return text;
}

} // namespace velmio
