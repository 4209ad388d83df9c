#pragma once
// OpenSSL as the independent judge of the session layer's key derivations and AES wrapping.

#include <openssl/evp.h>

#include <string>

namespace velmio::test {

inline std::string md5(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(digest), length);
}

// The derivation both the web service and the relay use: MD5(R, ":", secret) for R of up to
// 16 bytes; for 32 bytes the digests of both halves one after the other.
inline std::string deriveKey(const std::string& random, const std::string& secret) {
    if (random.size() <= 16)
        return md5(random + ":" + secret);
    return md5(random.substr(0, 16) + ":" + secret) + md5(random.substr(16, 16) + ":" + secret);
}

// AES-ECB over whole blocks (the caller pads), key of 16 or 32 bytes.
inline std::string aesEcb(const std::string& key, const std::string& data, bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                      encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(data.size() + 32, '\0');
    int n = 0;
    int total = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    total = n;
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total, &n);
    total += n;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(total));
    return out;
}

inline std::string zeroPad(std::string data) {
    data.resize((data.size() + 15) / 16 * 16, '\0');
    return data;
}

inline std::string bigEndian32(uint32_t value) {
    std::string out(4, '\0');
    out[0] = static_cast<char>(value >> 24);
    out[1] = static_cast<char>(value >> 16);
    out[2] = static_cast<char>(value >> 8);
    out[3] = static_cast<char>(value);
    return out;
}

inline std::string base64(const std::string& data) {
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace velmio::test
