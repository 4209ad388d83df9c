#include "foundation/crypto/Md5.h"

#include "foundation/crypto/Base64.h"
#include "foundation/crypto/LittleEndian.h"

#include <cstring>

namespace velmio {

namespace {

inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The four auxiliary functions and the step shared by all rounds.
inline uint32_t fF(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
inline uint32_t fG(uint32_t x, uint32_t y, uint32_t z) { return y ^ (z & (x ^ y)); }
inline uint32_t fH(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t fI(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

template <uint32_t (*F)(uint32_t, uint32_t, uint32_t)>
inline void step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t t, int s) {
    a = b + rotl(a + F(b, c, d) + x + t, s);
}

} // namespace

void Md5::reset() {
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_length = 0;
    std::memset(m_block, 0, sizeof m_block);
    std::memset(m_digest, 0, sizeof m_digest);
    m_finished = false;
}

void Md5::transform(const uint8_t* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = load32le(block + 4 * i);
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];

    step<fF>(a, b, c, d, x[0], 0xd76aa478, 7);
    step<fF>(d, a, b, c, x[1], 0xe8c7b756, 12);
    step<fF>(c, d, a, b, x[2], 0x242070db, 17);
    step<fF>(b, c, d, a, x[3], 0xc1bdceee, 22);
    step<fF>(a, b, c, d, x[4], 0xf57c0faf, 7);
    step<fF>(d, a, b, c, x[5], 0x4787c62a, 12);
    step<fF>(c, d, a, b, x[6], 0xa8304613, 17);
    step<fF>(b, c, d, a, x[7], 0xfd469501, 22);
    step<fF>(a, b, c, d, x[8], 0x698098d8, 7);
    step<fF>(d, a, b, c, x[9], 0x8b44f7af, 12);
    step<fF>(c, d, a, b, x[10], 0xffff5bb1, 17);
    step<fF>(b, c, d, a, x[11], 0x895cd7be, 22);
    step<fF>(a, b, c, d, x[12], 0x6b901122, 7);
    step<fF>(d, a, b, c, x[13], 0xfd987193, 12);
    step<fF>(c, d, a, b, x[14], 0xa679438e, 17);
    step<fF>(b, c, d, a, x[15], 0x49b40821, 22);

    step<fG>(a, b, c, d, x[1], 0xf61e2562, 5);
    step<fG>(d, a, b, c, x[6], 0xc040b340, 9);
    step<fG>(c, d, a, b, x[11], 0x265e5a51, 14);
    step<fG>(b, c, d, a, x[0], 0xe9b6c7aa, 20);
    step<fG>(a, b, c, d, x[5], 0xd62f105d, 5);
    step<fG>(d, a, b, c, x[10], 0x02441453, 9);
    step<fG>(c, d, a, b, x[15], 0xd8a1e681, 14);
    step<fG>(b, c, d, a, x[4], 0xe7d3fbc8, 20);
    step<fG>(a, b, c, d, x[9], 0x21e1cde6, 5);
    step<fG>(d, a, b, c, x[14], 0xc33707d6, 9);
    step<fG>(c, d, a, b, x[3], 0xf4d50d87, 14);
    step<fG>(b, c, d, a, x[8], 0x455a14ed, 20);
    step<fG>(a, b, c, d, x[13], 0xa9e3e905, 5);
    step<fG>(d, a, b, c, x[2], 0xfcefa3f8, 9);
    step<fG>(c, d, a, b, x[7], 0x676f02d9, 14);
    step<fG>(b, c, d, a, x[12], 0x8d2a4c8a, 20);

    step<fH>(a, b, c, d, x[5], 0xfffa3942, 4);
    step<fH>(d, a, b, c, x[8], 0x8771f681, 11);
    step<fH>(c, d, a, b, x[11], 0x6d9d6122, 16);
    step<fH>(b, c, d, a, x[14], 0xfde5380c, 23);
    step<fH>(a, b, c, d, x[1], 0xa4beea44, 4);
    step<fH>(d, a, b, c, x[4], 0x4bdecfa9, 11);
    step<fH>(c, d, a, b, x[7], 0xf6bb4b60, 16);
    step<fH>(b, c, d, a, x[10], 0xbebfbc70, 23);
    step<fH>(a, b, c, d, x[13], 0x289b7ec6, 4);
    step<fH>(d, a, b, c, x[0], 0xeaa127fa, 11);
    step<fH>(c, d, a, b, x[3], 0xd4ef3085, 16);
    step<fH>(b, c, d, a, x[6], 0x04881d05, 23);
    step<fH>(a, b, c, d, x[9], 0xd9d4d039, 4);
    step<fH>(d, a, b, c, x[12], 0xe6db99e5, 11);
    step<fH>(c, d, a, b, x[15], 0x1fa27cf8, 16);
    step<fH>(b, c, d, a, x[2], 0xc4ac5665, 23);

    step<fI>(a, b, c, d, x[0], 0xf4292244, 6);
    step<fI>(d, a, b, c, x[7], 0x432aff97, 10);
    step<fI>(c, d, a, b, x[14], 0xab9423a7, 15);
    step<fI>(b, c, d, a, x[5], 0xfc93a039, 21);
    step<fI>(a, b, c, d, x[12], 0x655b59c3, 6);
    step<fI>(d, a, b, c, x[3], 0x8f0ccc92, 10);
    step<fI>(c, d, a, b, x[10], 0xffeff47d, 15);
    step<fI>(b, c, d, a, x[1], 0x85845dd1, 21);
    step<fI>(a, b, c, d, x[8], 0x6fa87e4f, 6);
    step<fI>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
    step<fI>(c, d, a, b, x[6], 0xa3014314, 15);
    step<fI>(b, c, d, a, x[13], 0x4e0811a1, 21);
    step<fI>(a, b, c, d, x[4], 0xf7537e82, 6);
    step<fI>(d, a, b, c, x[11], 0xbd3af235, 10);
    step<fI>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
    step<fI>(b, c, d, a, x[9], 0xeb86d391, 21);

    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void Md5::update(const void* data, size_t length) {
    if (m_finished || length == 0 || !data)
        return;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t used = static_cast<size_t>(m_length & 63);
    m_length += length;
    if (used) {
        size_t take = 64 - used;
        if (take > length) {
            std::memcpy(m_block + used, p, length);
            return;
        }
        std::memcpy(m_block + used, p, take);
        transform(m_block);
        p += take;
        length -= take;
    }
    for (; length >= 64; p += 64, length -= 64)
        transform(p);
    if (length)
        std::memcpy(m_block, p, length);
}

void Md5::finish() {
    if (m_finished)
        return;
    uint64_t bits = m_length * 8;
    size_t used = static_cast<size_t>(m_length & 63);
    m_block[used++] = 0x80;
    if (used > 56) {
        std::memset(m_block + used, 0, 64 - used);
        transform(m_block);
        used = 0;
    }
    std::memset(m_block + used, 0, 56 - used);
    store32le(m_block + 56, static_cast<uint32_t>(bits));
    store32le(m_block + 60, static_cast<uint32_t>(bits >> 32));
    transform(m_block);
    for (int i = 0; i < 4; ++i)
        store32le(m_digest + 4 * i, m_state[i]);
    m_finished = true;
}

String md5Hex(const char* text, bool hex) {
    Md5 md5;
    if (text)
        md5.update(text, std::strlen(text));
    md5.finish();
    String out;
    if (!hex) {
        base64Encode(md5.digest(), Md5::DigestLength, out);
        return out;
    }
    static const char digits[] = "0123456789abcdef";
    char buffer[2 * Md5::DigestLength];
    for (int i = 0; i < Md5::DigestLength; ++i) {
        buffer[2 * i] = digits[md5.digest()[i] >> 4];
        buffer[2 * i + 1] = digits[md5.digest()[i] & 15];
    }
    out.assign(buffer, static_cast<int>(sizeof buffer));
    return out;
}

namespace {

void storeDigest(const Md5& md5, Array<char>& digest) {
    if (digest.count < Md5::DigestLength)
        digest.setCount(Md5::DigestLength);
    std::memcpy(digest.data, md5.digest(), Md5::DigestLength);
}

} // namespace

void md5Digest(const Array<char>& data, Array<char>& digest) {
    Md5 md5;
    if (data.count > 0)
        md5.update(data.data, static_cast<size_t>(data.count));
    md5.finish();
    storeDigest(md5, digest);
}

void md5DigestOfText(const char* text, Array<char>& digest) {
    Md5 md5;
    if (text)
        md5.update(text, std::strlen(text));
    md5.finish();
    storeDigest(md5, digest);
}

} // namespace velmio
