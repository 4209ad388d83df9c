#include "foundation/crypto/Md5.h"

#include "HexBytes.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

using namespace velmio;
using velmio::test::toHex;

TEST(Md5, KnownAnswersIncludingBlockBoundaries) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        // RFC 1321 test suite
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Lengths around the padding boundary (55 fits one block, 56 needs a second).
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(md5Hex(c.text.c_str(), true), c.digest);

        Array<char> data;
        data.append(c.text.data(), static_cast<int>(c.text.size()));
        Array<char> digest;
        md5Digest(data, digest);
        ASSERT_EQ(digest.count, 16);
        EXPECT_EQ(toHex(digest.data, 16), c.digest);

        // Byte-at-a-time updates reach the same digest.
        Md5 md5;
        for (char ch : c.text)
            md5.update(&ch, 1);
        md5.finish();
        EXPECT_EQ(toHex(md5.digest(), 16), c.digest);
    }
}

TEST(Md5, HexAndBase64FormsCarryTheSameDigest) {
    // base64 of d41d8cd98f00b204e9800998ecf8427e
    EXPECT_EQ(md5Hex("", false), "1B2M2Y8AsgTpgAmY7PhCfg==");
    String b64 = md5Hex("abc", false);
    EXPECT_EQ(b64.length(), 24);
    EXPECT_TRUE(b64.endsWith("=="));
    EXPECT_EQ(md5Hex(nullptr, true), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Md5, DigestGrowsButKeepsALongerBuffer) {
    Array<char> digest;
    digest.setCount(20);
    digest[19] = 'x';
    md5DigestOfText("abc", digest);
    EXPECT_EQ(digest.count, 20);
    EXPECT_EQ(digest[19], 'x');
    EXPECT_EQ(toHex(digest.data, 16), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, UpdatesAfterFinishAreIgnored) {
    Md5 md5;
    md5.update("abc", 3);
    md5.finish();
    md5.update("more", 4);
    md5.finish();
    EXPECT_EQ(toHex(md5.digest(), 16), "900150983cd24fb0d6963f7d28e17f72");
    md5.reset();
    md5.finish();
    EXPECT_EQ(toHex(md5.digest(), 16), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Md5, AgreesWithOpenSslOnRandomInputsAndSplits) {
    std::mt19937 rng(1321);
    for (int round = 0; round < 200; ++round) {
        std::string data(rng() % 700, '\0');
        for (char& ch : data)
            ch = static_cast<char>(rng());
        unsigned char expected[16];
        unsigned int n = 0;
        ASSERT_EQ(EVP_Digest(data.data(), data.size(), expected, &n, EVP_md5(), nullptr), 1);

        Md5 md5;
        size_t pos = 0;
        while (pos < data.size()) {
            size_t take = std::min<size_t>(rng() % 130, data.size() - pos);
            md5.update(data.data() + pos, take);
            pos += take;
        }
        md5.finish();
        ASSERT_EQ(toHex(md5.digest(), 16), toHex(expected, 16)) << "length " << data.size();
    }
}
