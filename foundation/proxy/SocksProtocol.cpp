#include "foundation/proxy/SocksProtocol.h"

#include "foundation/base/ByteReader.h"
#include "foundation/proxy/ProxyClient.h"

#include <cstring>

namespace velmio {

namespace {

[[noreturn]] void refuse(String& errorText, const char* text) {
    errorText = text;
    throw ProxyClient::ProxyException();
}

bool holdsNul(const String& text) {
    return text.length() > 0 && std::memchr(text.data(), 0, static_cast<size_t>(text.length())) != nullptr;
}

String codeText(int code) {
    return String::formatted("Failed: Reply code: %d - %s", code, SocksProtocol::replyText(code));
}

} // namespace

const char* SocksProtocol::replyText(int code) {
    switch (code & 0xff) {
    case 0:
        return "Success";
    case 1:
        return "General SOCKS Server failure";
    case 2:
        return "Can't connect to the destination host";
    case 3:
        return "Network Unreachable";
    case 4:
        return "Host Unreachable";
    case 5:
        return "Connection Refused";
    case 6:
        return "TTL Expired";
    case 7:
        return "Command not supported";
    case 8:
        return "Address Type not Supported";
    case 9:
        return "to 0xFF UnAssigned";
    case 90:
        return "Request GRANTED";
    case 91:
        return "Request REJECTED or FAILED";
    case 92:
        return "Request REJECTED - SOCKS server can't connect to Identd on the client";
    case 93:
        return "Request REJECTED - Client and Identd report diff user-ID";
    default:
        return "Unknown Command";
    }
}

void SocksProtocol::socks4Request(Array<char>& out, uint32_t addressNetworkOrder, int port, const String& user,
                                  const String* hostFor4a, String& errorText) {
    if (holdsNul(user))
        refuse(errorText, "Failed: The user name holds a NUL byte.");
    if (hostFor4a && (hostFor4a->length() > kMaxNameLength || holdsNul(*hostFor4a)))
        refuse(errorText, "Failed: The host name is too long for SOCKS4a.");
    out.clear();
    ByteWriter writer(out);
    writer.writeU8(4);
    writer.writeU8(1);
    writer.writeU16(static_cast<uint16_t>(port));
    writer.writeBytes(&addressNetworkOrder, 4);
    writer.writeCString(user);
    if (hostFor4a)
        writer.writeCString(*hostFor4a);
}

void SocksProtocol::checkSocks4Reply(const unsigned char* reply, String& errorText) {
    int version = reply[0];
    int code = reply[1];
    if (version != 0) {
        errorText.format("Failed: The proxy server replyed with incorrect SOCKS version: %d", version);
        throw ProxyClient::ProxyException();
    }
    if (code == 90)
        return;
    errorText = codeText(code);
    if (code == 92)
        throw ProxyClient::HostException();
    throw ProxyClient::ProxyException();
}

void SocksProtocol::socks5Greeting(Array<char>& out, bool withUser) {
    static const char plain[] = {5, 1, 0};
    static const char login[] = {5, 2, 0, 2};
    out.clear();
    if (withUser)
        out.append(login, 4);
    else
        out.append(plain, 3);
}

int SocksProtocol::checkSocks5Method(const unsigned char* reply, bool withUser, String& errorText) {
    int version = reply[0];
    int method = reply[1];
    if (version != 5) {
        errorText.format("Failed: The proxy server replyed with incorrect SOCKS version: %d", version);
        throw ProxyClient::ProxyException();
    }
    switch (method) {
    case 0:
        return 0;
    case 2:
        if (!withUser)
            throw ProxyClient::ProxyAuthenticationRequiredException();
        return 2;
    case 0xff:
        if (withUser)
            refuse(errorText, "Proxy server responded with: No acceptable authentication methods.");
        errorText = "Proxy server requires authentication.";
        throw ProxyClient::ProxyAuthenticationRequiredException();
    default:
        refuse(errorText, "Proxy requires unsupported authentication method.");
    }
}

void SocksProtocol::socks5Login(Array<char>& out, const String& user, const String& password, String& errorText) {
    if (user.length() > kMaxNameLength || password.length() > kMaxNameLength)
        refuse(errorText, "Failed: The user name or password is longer than 255 bytes.");
    out.clear();
    ByteWriter writer(out);
    writer.writeU8(1);
    writer.writeU8(static_cast<uint8_t>(user.length()));
    writer.writeBytes(user.data(), user.length());
    writer.writeU8(static_cast<uint8_t>(password.length()));
    writer.writeBytes(password.data(), password.length());
}

void SocksProtocol::checkSocks5Login(const unsigned char* reply, String& errorText) {
    if (reply[1] != 0)
        refuse(errorText, "Invalid Username/Password authentication.");
}

void SocksProtocol::socks5Connect(Array<char>& out, const String& host, int port, String& errorText) {
    if (host.isEmpty() || host.length() > kMaxNameLength)
        refuse(errorText, "Failed: The host name is too long for SOCKS5.");
    out.clear();
    ByteWriter writer(out);
    writer.writeU8(5);
    writer.writeU8(1);
    writer.writeU8(0);
    writer.writeU8(3);
    writer.writeU8(static_cast<uint8_t>(host.length()));
    writer.writeBytes(host.data(), host.length());
    writer.writeU16(static_cast<uint16_t>(port));
}

int SocksProtocol::socks5ReplyMissing(const unsigned char* reply, int count, String& errorText) {
    if (count < 4)
        return 4 - count;
    int total;
    switch (reply[3]) {
    case 1:
        total = 4 + 4 + 2;
        break;
    case 3:
        if (count < 5)
            return 5 - count;
        if (reply[4] == 0)
            refuse(errorText, "Failed: Proxy returned an invalid host name length");
        total = 5 + reply[4] + 2;
        break;
    case 4:
        refuse(errorText, "Failed: Unsupported address type - IP v.6");
    default:
        errorText.format("Failed: Unsupported address type #%d", reply[3]);
        throw ProxyClient::ProxyException();
    }
    return count >= total ? 0 : total - count;
}

void SocksProtocol::checkSocks5Reply(const unsigned char* reply, int count, String& errorText) {
    if (count < 2 || socks5ReplyMissing(reply, count, errorText) != 0)
        refuse(errorText, "Failed: Socket exception.");
    int version = reply[0];
    int code = reply[1];
    if (version != 5) {
        errorText.format("Failed: The proxy server replyed with incorrect SOCKS version: %d", version);
        throw ProxyClient::ProxyException();
    }
    if (code == 0)
        return;
    errorText = codeText(code);
    if (code == 3 || code == 4 || code == 6)
        throw ProxyClient::HostException();
    throw ProxyClient::ProxyException();
}

} // namespace velmio
