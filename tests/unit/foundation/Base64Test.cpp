#include "foundation/crypto/Base64.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

using namespace velmio;

namespace {

std::string decoded(const Array<char>& out) {
    return std::string(out.data ? out.data : "", static_cast<size_t>(out.count));
}

// Decodes from a heap copy of exactly the text's characters (no terminator), so a read
// past the end trips AddressSanitizer.
std::string decodeExact(const std::string& text) {
    std::unique_ptr<char[]> exact(new char[text.size() ? text.size() : 1]);
    std::copy(text.begin(), text.end(), exact.get());
    Array<char> out;
    base64DecodeBytes(exact.get(), static_cast<int>(text.size()), out);
    return decoded(out);
}

} // namespace

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        String out("stale");
        base64EncodeText(plain, out);
        EXPECT_EQ(out, encoded);
        Array<char> bytes;
        base64Decode(encoded, bytes);
        EXPECT_EQ(decoded(bytes), plain);
        EXPECT_EQ(decodeExact(encoded), plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    for (size_t n = 0; n <= all.size(); n += 37) {
        String text;
        base64Encode(all.data(), static_cast<int>(n), text);
        EXPECT_EQ(text.length(), static_cast<int>((n + 2) / 3 * 4));
        EXPECT_EQ(decodeExact(text.c_str()), all.substr(0, n));
    }
}

TEST(Base64, DecodingStopsAfterAPaddedGroup) {
    // Data after a group ending in "=" is ignored.
    EXPECT_EQ(decodeExact("Zm8=Zm9v"), "fo");
    EXPECT_EQ(decodeExact("Zg==Zm9vYmFy"), "f");
    // A group whose third character is "=" gives one byte.
    EXPECT_EQ(decodeExact("Zg=="), "f");
    Array<char> out;
    base64Decode(nullptr, out);
    EXPECT_EQ(out.count, 0);
    base64DecodeBytes("Zm9v", -4, out);
    EXPECT_EQ(out.count, 0);
}

TEST(Base64, TrailingPartialGroupIsReadWithoutOverrun) {
    EXPECT_EQ(decodeExact("Zm9vYg"), "foob");   // two characters: one byte
    EXPECT_EQ(decodeExact("Zm9vYmE"), "fooba"); // three characters: two bytes
    EXPECT_EQ(decodeExact("Zm9vY"), "foo");     // one character: nothing
    EXPECT_EQ(decodeExact("Z"), "");
    EXPECT_EQ(decodeExact("Zm="), "f");
}

TEST(Base64, ArbitraryInputNeverOverruns) {
    std::mt19937 rng(4648);
    const char pool[] = "ABCxyz019+/=\n \x80\xff";
    for (int round = 0; round < 500; ++round) {
        std::string text(rng() % 23, 'A');
        for (char& c : text)
            c = pool[rng() % (sizeof pool - 1)];
        std::string out = decodeExact(text);
        EXPECT_LE(out.size(), text.size() / 4 * 3 + 2);
    }
}
