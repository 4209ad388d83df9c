#pragma once
// SecureRandom: random bytes and numbers from the kernel (getrandom), for the session keys,
// join challenges, channel keys and cookie tokens the test service hands out. Thread-safe
// plain functions.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

class SecureRandom {
public:
    // Fills length bytes. Throws Exception when the kernel gives none.
    static void fill(void* out, int length);
    static void bytes(int length, Array<char>& out);
    // Uniform in [low, high] (high >= low).
    static int64_t between(int64_t low, int64_t high);
    // length random decimal digits, the first not 0.
    static String digits(int length);
    // 2 x length lower-case hexadecimal digits.
    static String hexToken(int length);
};

} // namespace velmio
