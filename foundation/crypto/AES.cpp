#include "foundation/crypto/AES.h"

#include "foundation/base/Exception.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/crypto/AESHardware.h"
#include "foundation/crypto/LittleEndian.h"

#include <atomic>
#include <climits>
#include <cstring>

namespace velmio {

namespace {

// ---- Tables, computed at compile time from the field arithmetic ----

constexpr uint8_t xtime(uint8_t a) { return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0)); }

constexpr uint8_t gmul(uint8_t a, uint8_t b) {
    uint8_t p = 0;
    for (int i = 0; i < 8; ++i) {
        if (b & 1)
            p ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return p;
}

constexpr uint32_t rotl32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Words are little-endian columns: byte 0 of a column is its low byte.
constexpr uint32_t column(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return static_cast<uint32_t>(b0) | static_cast<uint32_t>(b1) << 8 | static_cast<uint32_t>(b2) << 16 |
           static_cast<uint32_t>(b3) << 24;
}

struct Tables {
    uint8_t sbox[256] = {};
    uint8_t inverseSbox[256] = {};
    uint32_t te[4][256] = {}; // SubBytes + MixColumns contribution of each row's byte
    uint32_t td[4][256] = {}; // InvSubBytes + InvMixColumns contribution

    constexpr Tables() {
        // Multiplicative inverse through powers of the generator 3.
        uint8_t exp[256] = {};
        uint8_t log[256] = {};
        uint8_t x = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = x;
            log[x] = static_cast<uint8_t>(i);
            x = static_cast<uint8_t>(x ^ xtime(x));
        }
        for (int i = 0; i < 256; ++i) {
            uint8_t inv = i == 0 ? 0 : exp[(255 - log[i]) % 255];
            uint8_t s = inv;
            for (int r = 1; r <= 4; ++r)
                s ^= static_cast<uint8_t>((inv << r) | (inv >> (8 - r)));
            s ^= 0x63;
            sbox[i] = s;
            inverseSbox[s] = static_cast<uint8_t>(i);
        }
        for (int i = 0; i < 256; ++i) {
            uint8_t s = sbox[i];
            uint8_t v = inverseSbox[i];
            uint32_t e = column(xtime(s), s, s, static_cast<uint8_t>(xtime(s) ^ s));
            uint32_t d = column(gmul(v, 14), gmul(v, 9), gmul(v, 13), gmul(v, 11));
            for (int k = 0; k < 4; ++k) {
                te[k][i] = k ? rotl32(e, 8 * k) : e;
                td[k][i] = k ? rotl32(d, 8 * k) : d;
            }
        }
    }
};

constexpr Tables tables;

inline uint32_t subWord(uint32_t w) {
    const uint8_t* s = tables.sbox;
    return column(s[w & 255], s[(w >> 8) & 255], s[(w >> 16) & 255], s[w >> 24]);
}

inline uint32_t inverseMixColumn(uint32_t w) {
    const uint8_t* s = tables.sbox;
    return tables.td[0][s[w & 255]] ^ tables.td[1][s[(w >> 8) & 255]] ^ tables.td[2][s[(w >> 16) & 255]] ^
           tables.td[3][s[w >> 24]];
}

// ---- Portable rounds for Nb columns (4, 6 or 8) ----

// Row r of a column moves left by shift(r) columns (ShiftRows).
template <int Nb>
constexpr int shift(int row) {
    return row == 0 ? 0 : (Nb == 8 && row > 1 ? row + 1 : row);
}

// One block through the cipher (Decrypt false) or the equivalent inverse cipher (true,
// with the decryption schedule): the inverse runs the same rounds with the inverse tables
// and the rows shifted the other way.
template <int Nb, bool Decrypt>
void cipherBlock(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out) {
    constexpr int c1 = Decrypt ? Nb - shift<Nb>(1) : shift<Nb>(1);
    constexpr int c2 = Decrypt ? Nb - shift<Nb>(2) : shift<Nb>(2);
    constexpr int c3 = Decrypt ? Nb - shift<Nb>(3) : shift<Nb>(3);
    const auto& t4 = Decrypt ? tables.td : tables.te;
    const uint8_t* sb = Decrypt ? tables.inverseSbox : tables.sbox;
    uint32_t s[Nb], t[Nb];
    for (int c = 0; c < Nb; ++c)
        s[c] = load32le(in + 4 * c) ^ rk[c];
    for (int r = 1; r < rounds; ++r) {
        rk += Nb;
        for (int c = 0; c < Nb; ++c)
            t[c] = t4[0][s[c] & 255] ^ t4[1][(s[(c + c1) % Nb] >> 8) & 255] ^ t4[2][(s[(c + c2) % Nb] >> 16) & 255] ^
                   t4[3][s[(c + c3) % Nb] >> 24] ^ rk[c];
        std::memcpy(s, t, sizeof s);
    }
    rk += Nb;
    for (int c = 0; c < Nb; ++c)
        store32le(out + 4 * c, column(sb[s[c] & 255], sb[(s[(c + c1) % Nb] >> 8) & 255],
                                      sb[(s[(c + c2) % Nb] >> 16) & 255], sb[s[(c + c3) % Nb] >> 24]) ^
                                   rk[c]);
}

template <int Nb, bool Decrypt>
void portableBlocks(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out, size_t blocks) {
    for (; blocks > 0; --blocks, in += 4 * Nb, out += 4 * Nb)
        cipherBlock<Nb, Decrypt>(rk, rounds, in, out);
}

// ---- Path selection ----

bool hardwarePresent() {
    static const bool present = detail::aesHardwareSupported();
    return present;
}

// -1: not chosen yet (the hardware path when present), 0: portable, 1: hardware.
std::atomic<int> hardwareSelected{-1};

bool validLength(int n) { return n == 16 || n == 24 || n == 32; }

} // namespace

AES::AES() {
    std::memset(m_encryptKeys, 0, sizeof m_encryptKeys);
    std::memset(m_decryptKeys, 0, sizeof m_decryptKeys);
    std::memset(m_chain, 0, sizeof m_chain);
}

AES::~AES() {
    // Do not leave key material behind in freed memory.
    wipeSecret(m_encryptKeys, sizeof m_encryptKeys);
    wipeSecret(m_decryptKeys, sizeof m_decryptKeys);
}

bool AES::hardwareAvailable() { return hardwarePresent(); }

bool AES::setUseHardware(bool on) {
    bool use = on && hardwarePresent();
    hardwareSelected.store(use ? 1 : 0, std::memory_order_relaxed);
    return use;
}

bool AES::usesHardware() {
    int selected = hardwareSelected.load(std::memory_order_relaxed);
    if (selected < 0)
        return hardwarePresent();
    return selected == 1;
}

void AES::makeKey(const uint8_t* key, int keyLength, int blockLength, const uint8_t* chain) {
    m_keySet = false;
    if (!key || !validLength(keyLength) || !validLength(blockLength))
        throw FormatException();
    const int nk = keyLength / 4;
    const int nb = blockLength / 4;
    const int rounds = (nk > nb ? nk : nb) + 6;
    const int total = nb * (rounds + 1);

    uint32_t* w = m_encryptKeys;
    for (int i = 0; i < nk; ++i)
        w[i] = load32le(key + 4 * i);
    uint8_t rcon = 1;
    for (int i = nk; i < total; ++i) {
        uint32_t t = w[i - 1];
        if (i % nk == 0) {
            t = subWord(rotl32(t, 24)) ^ rcon; // RotWord moves byte 1 to byte 0
            rcon = xtime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            t = subWord(t);
        }
        w[i] = w[i - nk] ^ t;
    }

    // Equivalent inverse cipher: round keys in reverse order, InvMixColumns applied to all
    // but the first and the last.
    for (int r = 0; r <= rounds; ++r) {
        const uint32_t* from = m_encryptKeys + (rounds - r) * nb;
        uint32_t* to = m_decryptKeys + r * nb;
        for (int c = 0; c < nb; ++c)
            to[c] = (r == 0 || r == rounds) ? from[c] : inverseMixColumn(from[c]);
    }

    std::memset(m_chain, 0, sizeof m_chain);
    if (chain)
        std::memcpy(m_chain, chain, static_cast<size_t>(blockLength));
    m_keyLength = keyLength;
    m_blockLength = blockLength;
    m_rounds = rounds;
    m_mode = ModeECB;
    m_keySet = true;
}

void AES::encryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) const {
    if (blocks == 0)
        return;
    switch (m_blockLength) {
    case 16:
        if (usesHardware())
            detail::aesHardwareEncrypt(m_encryptKeys, m_rounds, in, out, blocks);
        else
            portableBlocks<4, false>(m_encryptKeys, m_rounds, in, out, blocks);
        break;
    case 24:
        portableBlocks<6, false>(m_encryptKeys, m_rounds, in, out, blocks);
        break;
    default:
        portableBlocks<8, false>(m_encryptKeys, m_rounds, in, out, blocks);
        break;
    }
}

void AES::decryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) const {
    if (blocks == 0)
        return;
    switch (m_blockLength) {
    case 16:
        if (usesHardware())
            detail::aesHardwareDecrypt(m_decryptKeys, m_rounds, in, out, blocks);
        else
            portableBlocks<4, true>(m_decryptKeys, m_rounds, in, out, blocks);
        break;
    case 24:
        portableBlocks<6, true>(m_decryptKeys, m_rounds, in, out, blocks);
        break;
    default:
        portableBlocks<8, true>(m_decryptKeys, m_rounds, in, out, blocks);
        break;
    }
}

void AES::checkUse(const char* data, int length, const Array<char>* out) const {
    if (!m_keySet || !out || length < 0 || (length > 0 && !data))
        throw FormatException();
}

namespace {

// A copy of the input when it lies inside the output's storage, which growing may free.
const char* detachInput(const char* data, int length, const Array<char>* out, Array<char>& copy) {
    auto first = reinterpret_cast<uintptr_t>(data);
    auto storage = reinterpret_cast<uintptr_t>(out->data);
    if (length > 0 && out->data && first + static_cast<uintptr_t>(length) > storage &&
        first < storage + static_cast<uintptr_t>(out->capacity)) {
        copy.append(data, length);
        return copy.data;
    }
    return data;
}

} // namespace

void AES::encrypt(const char* data, int length, Array<char>* out) const {
    checkUse(data, length, out);
    const int bl = m_blockLength;
    int64_t total = (static_cast<int64_t>(length) + bl - 1) / bl * bl;
    if (total > INT_MAX)
        throw MemoryException();
    Array<char> copy;
    data = detachInput(data, length, out, copy);
    out->setCount(static_cast<int>(total));
    const uint8_t* in = reinterpret_cast<const uint8_t*>(data);
    uint8_t* o = reinterpret_cast<uint8_t*>(out->data);
    size_t whole = static_cast<size_t>(length / bl);
    encryptBlocks(in, o, whole);
    int rest = length % bl;
    if (rest) {
        uint8_t block[32] = {};
        std::memcpy(block, in + whole * bl, static_cast<size_t>(rest));
        encryptBlocks(block, o + whole * bl, 1);
    }
}

void AES::decrypt(const char* data, int length, Array<char>* out) const {
    checkUse(data, length, out);
    if (length % m_blockLength)
        throw FormatException();
    Array<char> copy;
    data = detachInput(data, length, out, copy);
    out->setCount(length);
    decryptBlocks(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<uint8_t*>(out->data),
                  static_cast<size_t>(length / m_blockLength));
}

} // namespace velmio
