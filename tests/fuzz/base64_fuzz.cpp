// base64 decoding of arbitrary bytes (exactly the input, no terminator), and the
// encode-decode round trip of what came out.

#include "foundation/crypto/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velmio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20))
        return 0;
    std::vector<char> exact(data, data + size); // heap copy: a read past the end is caught
    Array<char> decoded;
    base64DecodeBytes(exact.data(), static_cast<int>(exact.size()), decoded);
    if (decoded.count > static_cast<int>(size / 4 * 3 + 2))
        std::abort();

    String text;
    base64Encode(decoded.data, decoded.count, text);
    Array<char> again;
    base64Decode(text.c_str(), again);
    if (again.count != decoded.count ||
        (decoded.count && std::memcmp(again.data, decoded.data, static_cast<size_t>(decoded.count)) != 0))
        std::abort();
    return 0;
}
