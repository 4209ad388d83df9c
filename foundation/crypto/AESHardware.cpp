#include "foundation/crypto/AESHardware.h"

// Only the functions below are compiled for the AES instructions; the rest of the program
// keeps the baseline instruction set, and AES.cpp calls in here only after the run-time
// check.

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#define VELMIO_AES_TARGET __attribute__((target("aes,sse4.1")))

namespace velmio::detail {

namespace {

// Eight blocks are in flight at once so the instruction latency is hidden.
constexpr size_t Lanes = 8;

template <bool Decrypt>
VELMIO_AES_TARGET inline __m128i round(__m128i b, __m128i k) {
    return Decrypt ? _mm_aesdec_si128(b, k) : _mm_aesenc_si128(b, k);
}

template <bool Decrypt>
VELMIO_AES_TARGET inline __m128i lastRound(__m128i b, __m128i k) {
    return Decrypt ? _mm_aesdeclast_si128(b, k) : _mm_aesenclast_si128(b, k);
}

// Decrypt: the equivalent inverse cipher, with the decryption schedule.
template <int Rounds, bool Decrypt>
VELMIO_AES_TARGET void cipherBlocks(const void* roundKeys, const uint8_t* in, uint8_t* out, size_t blocks) {
    const __m128i* rk = static_cast<const __m128i*>(roundKeys);
    __m128i k[Rounds + 1];
    for (int r = 0; r <= Rounds; ++r)
        k[r] = _mm_loadu_si128(rk + r);
    for (; blocks >= Lanes; blocks -= Lanes, in += 16 * Lanes, out += 16 * Lanes) {
        __m128i b[Lanes];
#pragma GCC unroll 8
        for (size_t j = 0; j < Lanes; ++j)
            b[j] = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in) + j), k[0]);
#pragma GCC unroll 14
        for (int r = 1; r < Rounds; ++r) {
#pragma GCC unroll 8
            for (size_t j = 0; j < Lanes; ++j)
                b[j] = round<Decrypt>(b[j], k[r]);
        }
#pragma GCC unroll 8
        for (size_t j = 0; j < Lanes; ++j)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + j, lastRound<Decrypt>(b[j], k[Rounds]));
    }
    for (; blocks > 0; --blocks, in += 16, out += 16) {
        __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), k[0]);
#pragma GCC unroll 14
        for (int r = 1; r < Rounds; ++r)
            b = round<Decrypt>(b, k[r]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lastRound<Decrypt>(b, k[Rounds]));
    }
}

template <bool Decrypt>
void cipherBlocks(const void* roundKeys, int rounds, const uint8_t* in, uint8_t* out, size_t blocks) {
    switch (rounds) {
    case 10:
        cipherBlocks<10, Decrypt>(roundKeys, in, out, blocks);
        break;
    case 12:
        cipherBlocks<12, Decrypt>(roundKeys, in, out, blocks);
        break;
    default:
        cipherBlocks<14, Decrypt>(roundKeys, in, out, blocks);
        break;
    }
}

} // namespace

bool aesHardwareSupported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
}

void aesHardwareEncrypt(const void* roundKeys, int rounds, const uint8_t* in, uint8_t* out, size_t blocks) {
    cipherBlocks<false>(roundKeys, rounds, in, out, blocks);
}

void aesHardwareDecrypt(const void* roundKeys, int rounds, const uint8_t* in, uint8_t* out, size_t blocks) {
    cipherBlocks<true>(roundKeys, rounds, in, out, blocks);
}

} // namespace velmio::detail

#else

namespace velmio::detail {

bool aesHardwareSupported() { return false; }
void aesHardwareEncrypt(const void*, int, const uint8_t*, uint8_t*, size_t) {}
void aesHardwareDecrypt(const void*, int, const uint8_t*, uint8_t*, size_t) {}

} // namespace velmio::detail

#endif
