#pragma once
// Reading the fields of NTLM messages in the proxy tests, and a fixed type-2 challenge.

#include "foundation/crypto/Base64.h"

#include <cstdint>
#include <string>

namespace velmio::test {

struct NtlmMessage {
    std::string bytes;

    explicit NtlmMessage(const std::string& base64) {
        Array<char> out;
        base64Decode(base64.c_str(), out);
        bytes.assign(out.data ? out.data : "", out.count);
    }
    uint32_t u32(size_t at) const {
        if (at + 4 > bytes.size())
            return 0xffffffff;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    uint32_t type() const { return bytes.compare(0, 8, std::string("NTLMSSP\0", 8)) == 0 ? u32(8) : 0; }
    // The bytes a security-buffer header at `at` points to ("<bad>" when outside).
    std::string field(size_t at) const {
        uint32_t lengths = u32(at);
        uint32_t length = lengths & 0xffff;
        uint32_t offset = u32(at + 4);
        if (offset > bytes.size() || length > bytes.size() - offset)
            return "<bad>";
        return bytes.substr(offset, length);
    }
    // A UTF-16LE field as ASCII.
    std::string unicodeField(size_t at) const {
        std::string raw = field(at), out;
        for (size_t i = 0; i < raw.size(); i += 2)
            out += raw[i];
        return out;
    }
};

// A type-2 message with an empty target name and the challenge 01 02 ... 08.
inline std::string fixedType2() {
    std::string m("NTLMSSP\0", 8);
    auto u32 = [&m](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            m += static_cast<char>(v >> (8 * i));
    };
    u32(2);          // type
    u32(0);          // target name: length 0, maximum 0
    u32(48);         //   offset
    u32(0x00008201); // flags: unicode, NTLM
    for (int i = 1; i <= 8; ++i)
        m += static_cast<char>(i);
    m.append(8, '\0'); // reserved
    u32(0);
    u32(48); // an empty target information block
    String encoded;
    base64Encode(m.data(), static_cast<int>(m.size()), encoded);
    return encoded.c_str();
}

} // namespace velmio::test
