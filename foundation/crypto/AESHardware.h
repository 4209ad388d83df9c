#pragma once
// The AES-instruction path of AES for 16-byte blocks (internal to AES.cpp).
// Round keys are (rounds + 1) x 16 bytes: the encryption schedule, or the equivalent
// inverse cipher's schedule for decryption. Only call when aesHardwareSupported().

#include <cstddef>
#include <cstdint>

namespace velmio::detail {

bool aesHardwareSupported();
void aesHardwareEncrypt(const void* roundKeys, int rounds, const uint8_t* in, uint8_t* out, size_t blocks);
void aesHardwareDecrypt(const void* roundKeys, int rounds, const uint8_t* in, uint8_t* out, size_t blocks);

} // namespace velmio::detail
