#pragma once
// SocksProtocol: the bytes of the SOCKS4/4a and SOCKS5 (RFC 1928, RFC 1929) handshakes that
// ProxyClient sends, and the checks of the proxy's replies, as plain functions of bytes so
// that they can be tested and fuzzed without sockets.
//
// Thread-safe. A function that refuses its input sets errorText (the text ProxyClient keeps
// for logs and dialogs) and throws ProxyClient::ProxyException, or one of its subclasses,
// or ProxyClient::HostException where the proxy could not reach the destination.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

class SocksProtocol {
public:
    // Length fields of SOCKS4a host names and of SOCKS5 names and credentials are one byte.
    static constexpr int kMaxNameLength = 255;
    static constexpr int kSocks4ReplySize = 8;
    static constexpr int kSocks4aAddress = 0x000000ff; // 0.0.0.255 in host order

    // Text of a reply code (its low byte), e.g. 91 -> "Request REJECTED or FAILED".
    static const char* replyText(int code);

    // out = the SOCKS4 CONNECT request: 04 01, port, address (network order), user, 00, and
    // in the 4a form (hostFor4a not null, address 0.0.0.255) the host name and 00. A host
    // name over 255 bytes, or a user or host name holding a NUL byte, is refused
    // (ProxyException), never cut.
    static void socks4Request(Array<char>& out, uint32_t addressNetworkOrder, int port, const String& user,
                              const String* hostFor4a, String& errorText);
    // The 8 reply bytes: version 0 and code 90 pass; code 92 raises HostException, any
    // other code or version ProxyException.
    static void checkSocks4Reply(const unsigned char* reply, String& errorText);

    // out = 05 01 00, or 05 02 00 02 when a user name is configured.
    static void socks5Greeting(Array<char>& out, bool withUser);
    // The 2 bytes of the method choice; returns 0 (none) or 2 (user name and password).
    // Raises ProxyException, or ProxyAuthenticationRequiredException when the proxy wants
    // credentials we do not have.
    static int checkSocks5Method(const unsigned char* reply, bool withUser, String& errorText);
    // out = 01, user length, user, password length, password. Either over 255 bytes is
    // refused (ProxyException), never cut.
    static void socks5Login(Array<char>& out, const String& user, const String& password, String& errorText);
    // The 2 bytes of the login status: a non-zero second byte raises ProxyException.
    static void checkSocks5Login(const unsigned char* reply, String& errorText);
    // out = 05 01 00 03, name length, name, port. A name over 255 bytes (or empty) is
    // refused.
    static void socks5Connect(Array<char>& out, const String& host, int port, String& errorText);
    // How many more bytes the CONNECT reply needs after the first count bytes (0: complete).
    // The reply is version, code, reserved, address type, address, port; the address type
    // decides its size. Raises ProxyException for address types other than 1 and 3 and for
    // an empty name.
    static int socks5ReplyMissing(const unsigned char* reply, int count, String& errorText);
    // The complete reply: version 5 and code 0 pass; codes 3, 4 and 6 raise HostException,
    // others ProxyException.
    static void checkSocks5Reply(const unsigned char* reply, int count, String& errorText);
};

} // namespace velmio
