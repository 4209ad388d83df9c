#pragma once
// AES: the Rijndael block cipher in ECB mode with zero padding, used by the relay packet
// filter, the session web service and the stored-string encryption.
//
// Keys of 16, 24 or 32 bytes; blocks of 16 bytes (AES proper, what every user passes) or
// the Rijndael block lengths of 24 and 32 bytes. Sixteen-byte blocks run on the processor's
// AES instructions when it has them (chosen once at start-up) and on portable table code
// otherwise; both give the same bytes.
//
// The mode is always ECB: each block is enciphered on its own. encrypt() pads a last
// partial block with zero bytes and records nothing about it; decrypt() leaves the padding
// in place (callers strip it). The chain block given to makeKey() is kept but not used.
//
// One object may be used by several threads at once for encrypt() and decrypt() once its
// key is set; makeKey() must not run concurrently with them. Outputs are owned by the
// caller.

#include "foundation/base/Array.h"

#include <cstddef>
#include <cstdint>

namespace velmio {

class AES {
public:
    static constexpr int ModeECB = 0;

    AES();
    virtual ~AES();
    AES(const AES&) = default;
    AES& operator=(const AES&) = default;

    // keyLength and blockLength are 16, 24 or 32; chain (blockLength bytes, may be null
    // for all zero) is stored. Rounds: max(keyLength, blockLength) / 4 + 6. Builds the
    // encryption and decryption schedules. Throws FormatException for any other length or a
    // null key (the object then has no key).
    void makeKey(const uint8_t* key, int keyLength, int blockLength = 16, const uint8_t* chain = nullptr);

    // out's count becomes length rounded up to whole blocks; every block is enciphered,
    // a last partial one after zero-filling it. data may lie inside *out. Throws
    // FormatException when no key is set, length is negative, data is null with a length
    // or out is null; MemoryException when out cannot grow.
    void encrypt(const char* data, int length, Array<char>* out) const;

    // length must be a whole number of blocks (FormatException otherwise, and for the
    // cases listed at encrypt()); out's count becomes length. Zero padding is kept.
    void decrypt(const char* data, int length, Array<char>* out) const;

    bool hasKey() const { return m_keySet; }
    int keyLength() const { return m_keyLength; }
    int blockLength() const { return m_blockLength; }
    int rounds() const { return m_rounds; }
    int mode() const { return m_mode; }

    // Whether this processor has the AES instructions.
    static bool hardwareAvailable();
    // Selects the code path for 16-byte blocks, process-wide (for tests and benchmarks;
    // the default is the hardware path when available). Asking for hardware where there is
    // none keeps the portable path. Returns whether the hardware path is now in use.
    static bool setUseHardware(bool on);
    static bool usesHardware();

private:
    void checkUse(const char* data, int length, const Array<char>* out) const;
    void encryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) const;
    void decryptBlocks(const uint8_t* in, uint8_t* out, size_t blocks) const;

    static constexpr int MaxScheduleWords = 8 * 15; // 32-byte blocks, 14 rounds

    // Round keys as little-endian column words: on this processor their bytes are the
    // round keys in the order the AES instructions load them.
    alignas(16) uint32_t m_encryptKeys[MaxScheduleWords];
    alignas(16) uint32_t m_decryptKeys[MaxScheduleWords]; // equivalent inverse cipher
    uint8_t m_chain[32];
    int m_keyLength = 0;
    int m_blockLength = 16;
    int m_rounds = 0;
    int m_mode = ModeECB;
    bool m_keySet = false;
};

} // namespace velmio
