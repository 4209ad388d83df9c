#include "foundation/crypto/AES.h"

#include "HexBytes.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

using namespace velmio;
using velmio::test::hexBytes;
using velmio::test::toHex;

namespace {

std::string encryptHex(const AES& aes, const std::vector<unsigned char>& data) {
    Array<char> out;
    aes.encrypt(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), &out);
    return toHex(out.data, static_cast<size_t>(out.count));
}

std::string decryptHex(const AES& aes, const std::vector<unsigned char>& data) {
    Array<char> out;
    aes.decrypt(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), &out);
    return toHex(out.data, static_cast<size_t>(out.count));
}

AES keyed(const std::string& keyHex, int blockLength = 16) {
    std::vector<unsigned char> key = hexBytes(keyHex);
    AES aes;
    aes.makeKey(key.data(), static_cast<int>(key.size()), blockLength);
    return aes;
}

// Runs each test once on the portable tables and once on the AES instructions.
class AESPath : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !AES::hardwareAvailable())
            GTEST_SKIP() << "no AES instructions on this processor";
        ASSERT_EQ(AES::setUseHardware(GetParam()), GetParam());
    }
    void TearDown() override { AES::setUseHardware(true); }
};

const EVP_CIPHER* opensslEcb(int keyLength) {
    return keyLength == 16 ? EVP_aes_128_ecb() : keyLength == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
}

std::vector<unsigned char> opensslEncrypt(const std::vector<unsigned char>& key,
                                          const std::vector<unsigned char>& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, opensslEcb(static_cast<int>(key.size())), nullptr, key.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<unsigned char> out(plain.size() + 16);
    int n = 0, tail = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

} // namespace

TEST_P(AESPath, Fips197KnownAnswersBothDirections) {
    const std::string plain = "00112233445566778899aabbccddeeff";
    struct Case {
        const char* key;
        const char* cipher;
        int rounds;
    };
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a", 10},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191", 12},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AES aes = keyed(c.key);
        EXPECT_EQ(aes.rounds(), c.rounds);
        EXPECT_EQ(encryptHex(aes, hexBytes(plain)), c.cipher);
        EXPECT_EQ(decryptHex(aes, hexBytes(c.cipher)), plain);
    }
}

TEST_P(AESPath, Sp80038aEcbVectorsBothDirections) {
    // Four blocks, so both the single-block and the multi-block code run (the vectors are
    // repeated to pass the hardware path's eight-block stride).
    const std::string plain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                              "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
    struct Case {
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                             "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
         "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
         "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AES aes = keyed(c.key);
        for (int copies : {1, 3}) { // 4 and 12 blocks
            std::string p, x;
            for (int i = 0; i < copies; ++i) {
                p += plain;
                x += c.cipher;
            }
            EXPECT_EQ(encryptHex(aes, hexBytes(p)), x);
            EXPECT_EQ(decryptHex(aes, hexBytes(x)), p);
        }
    }
}

TEST_P(AESPath, PartialLastBlockIsZeroPadded) {
    AES aes = keyed("2b7e151628aed2a6abf7158809cf4f3c");
    std::vector<unsigned char> data(17);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(0xa0 + i);
    std::vector<unsigned char> padded = data;
    padded.resize(32, 0);

    std::string cipher = encryptHex(aes, data);
    ASSERT_EQ(cipher.size(), 64u);
    EXPECT_EQ(cipher, encryptHex(aes, padded));
    // The second block is the 17th byte followed by 15 zero bytes, enciphered alone.
    EXPECT_EQ(cipher.substr(32), encryptHex(aes, std::vector<unsigned char>(padded.begin() + 16, padded.end())));
    EXPECT_EQ(decryptHex(aes, hexBytes(cipher)), toHex(padded.data(), padded.size()));

    EXPECT_EQ(encryptHex(aes, {}), "");
}

TEST_P(AESPath, AgreesWithOpenSslOnRandomKeysAndData) {
    std::mt19937 rng(197);
    for (int round = 0; round < 60; ++round) {
        int keyLength = 16 + 8 * (round % 3);
        std::vector<unsigned char> key(static_cast<size_t>(keyLength));
        for (auto& b : key)
            b = static_cast<unsigned char>(rng());
        std::vector<unsigned char> plain(rng() % 400);
        for (auto& b : plain)
            b = static_cast<unsigned char>(rng());
        std::vector<unsigned char> padded = plain;
        padded.resize((plain.size() + 15) / 16 * 16, 0);

        AES aes;
        aes.makeKey(key.data(), keyLength, 16);
        std::vector<unsigned char> expected = opensslEncrypt(key, padded);
        std::string cipher = encryptHex(aes, plain);
        ASSERT_EQ(cipher, toHex(expected.data(), expected.size())) << "key " << keyLength << " length " << plain.size();
        ASSERT_EQ(decryptHex(aes, expected), toHex(padded.data(), padded.size()));
    }
}

TEST_P(AESPath, EncryptsInPlaceInsideTheOutputBuffer) {
    AES aes = keyed("000102030405060708090a0b0c0d0e0f");
    Array<char> buffer;
    for (int i = 0; i < 21; ++i)
        buffer.add(static_cast<char>(i));
    std::vector<unsigned char> original(buffer.begin(), buffer.end());
    aes.encrypt(buffer.data, buffer.count, &buffer); // grows to 32: the input must survive
    ASSERT_EQ(buffer.count, 32);
    original.resize(32, 0);
    EXPECT_EQ(toHex(buffer.data, 32), encryptHex(aes, original));
    aes.decrypt(buffer.data, buffer.count, &buffer);
    EXPECT_EQ(toHex(buffer.data, 32), toHex(original.data(), 32));
}

INSTANTIATE_TEST_SUITE_P(Paths, AESPath, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Hardware" : "Portable";
                         });

TEST(AES, RijndaelLongerBlocksKnownAnswers) {
    // Published Rijndael vectors for 24- and 32-byte blocks.
    const std::string key = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
    const std::string plain = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    struct Case {
        int keyLength;
        int blockLength;
        const char* cipher;
        int rounds;
    };
    const Case cases[] = {
        {16, 24, "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a", 12},
        {24, 24, "725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf", 12},
        {32, 24, "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c", 14},
        {16, 32, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19", 14},
        {24, 32, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2", 14},
        {32, 32, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keyLength << "/" << c.blockLength);
        AES aes = keyed(key.substr(0, 2 * static_cast<size_t>(c.keyLength)), c.blockLength);
        EXPECT_EQ(aes.rounds(), c.rounds);
        std::string p = plain.substr(0, 2 * static_cast<size_t>(c.blockLength));
        EXPECT_EQ(encryptHex(aes, hexBytes(p)), c.cipher);
        EXPECT_EQ(decryptHex(aes, hexBytes(c.cipher)), p);
        // A partial block pads to the block length.
        EXPECT_EQ(encryptHex(aes, {1, 2, 3}).size(), 2 * static_cast<size_t>(c.blockLength));
    }
}

TEST(AES, RefusesBadLengthsAndMissingKey) {
    AES aes;
    EXPECT_FALSE(aes.hasKey());
    Array<char> out;
    EXPECT_THROW(aes.encrypt("abc", 3, &out), FormatException);
    EXPECT_THROW(aes.decrypt("0123456789abcdef", 16, &out), FormatException);

    unsigned char key[32] = {};
    for (int bad : {0, 8, 15, 20, 33})
        EXPECT_THROW(aes.makeKey(key, bad, 16), FormatException) << bad;
    EXPECT_THROW(aes.makeKey(key, 16, 20), FormatException);
    EXPECT_THROW(aes.makeKey(nullptr, 16, 16), FormatException);
    EXPECT_FALSE(aes.hasKey());

    aes.makeKey(key, 16, 16);
    EXPECT_TRUE(aes.hasKey());
    EXPECT_EQ(aes.mode(), AES::ModeECB);
    EXPECT_THROW(aes.decrypt("0123456789abcdef0", 17, &out), FormatException);
    EXPECT_THROW(aes.encrypt("abc", -1, &out), FormatException);
    EXPECT_THROW(aes.encrypt(nullptr, 3, &out), FormatException);
    EXPECT_THROW(aes.encrypt("abc", 3, nullptr), FormatException);
    // A failed makeKey leaves the object without a key.
    EXPECT_THROW(aes.makeKey(key, 17, 16), FormatException);
    EXPECT_THROW(aes.encrypt("abc", 3, &out), FormatException);
}
