// Feeds arbitrary bytes to everything that reads a proxy's or the tunnel service's answers:
// the SOCKS4 and SOCKS5 reply checks, a CONNECT response head with its authentication
// challenges (Digest parameters, the NTLM type-2 message handed to libntlm), the tunnel's
// relay records and local request heads, and the proxy settings texts. The first byte picks
// the reader; nothing may crash, read out of bounds or hang, and every refusal must be one
// of the library's exceptions.

#include "foundation/base/ByteReader.h"
#include "foundation/base/Exception.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/proxy/HttpReq.h"
#include "foundation/proxy/InternetSettings.h"
#include "foundation/proxy/NTLMAuthResponse.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/RelayPacket.h"
#include "foundation/proxy/SocksProtocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace velmio;

namespace {

void socks4(const uint8_t* data, size_t size) {
    if (size < SocksProtocol::kSocks4ReplySize)
        return;
    String error;
    try {
        SocksProtocol::checkSocks4Reply(data, error);
    } catch (const ProxyClient::ProxyException&) {
    } catch (const ProxyClient::HostException&) {
    }
}

void socks5(const uint8_t* data, size_t size) {
    String error;
    size_t pos = 0;
    try {
        if (size < 2)
            return;
        bool withUser = data[0] & 1;
        if (SocksProtocol::checkSocks5Method(data, withUser, error) == 2) {
            if (size < 4)
                return;
            SocksProtocol::checkSocks5Login(data + 2, error);
            pos = 4;
        } else {
            pos = 2;
        }
        // The CONNECT reply, taken as ProxyClient takes it: as many bytes as still missing.
        unsigned char reply[4 + 1 + SocksProtocol::kMaxNameLength + 2];
        int count = 0;
        for (int missing; (missing = SocksProtocol::socks5ReplyMissing(reply, count, error)) > 0;) {
            if (missing > static_cast<int>(sizeof reply) - count)
                abort(); // the reply buffer would overflow
            if (size - pos < static_cast<size_t>(missing))
                return;
            std::memcpy(reply + count, data + pos, static_cast<size_t>(missing));
            pos += static_cast<size_t>(missing);
            count += missing;
        }
        SocksProtocol::checkSocks5Reply(reply, count, error);
    } catch (const ProxyClient::ProxyException&) {
    } catch (const ProxyClient::HostException&) {
    }
}

void connectResponse(const uint8_t* data, size_t size) {
    HttpResponse response;
    try {
        response.feed(reinterpret_cast<const char*>(data), static_cast<int>(size));
    } catch (const HttpException&) {
        return;
    }
    String challenge;
    ProxyAuthentication::Scheme scheme = ProxyAuthentication::selectScheme(response.headers, &challenge);
    if (scheme == ProxyAuthentication::kDigest) {
        for (bool normalise : {true, false}) {
            auto parameters = ProxyAuthentication::parseDigest(challenge, normalise);
            ProxyAuthentication::digest(parameters, "user", "password", "CONNECT", "/", "body", 4, "c0ffee", normalise);
        }
    }
    if (ProxyAuthentication::findChallenge(response.headers, ProxyAuthentication::kNtlm, &challenge)) {
        NTLMAuthResponse answer;
        if (answer.setChallenge(ProxyAuthentication::secondPiece(challenge))) {
            answer.build("user", "password");
            answer.toBase64();
        }
    }
}

void relayRecords(const uint8_t* data, size_t size) {
    ByteReader reader(data, static_cast<int>(size));
    RelayPacket packet;
    try {
        while (RelayPacket::readNext(reader, packet))
            if (packet.data.count < 0 || packet.data.count > static_cast<int>(size))
                abort();
    } catch (const FormatException&) {
    }
}

void requestHead(const uint8_t* data, size_t size) {
    HttpReq request;
    size_t pos = 0;
    int step = 1;
    while (pos < size && !request.isComplete() && !request.isRefused()) {
        int length = static_cast<int>(size - pos < static_cast<size_t>(step) ? size - pos : step);
        int taken = request.feed(reinterpret_cast<const char*>(data) + pos, length);
        if (taken < 0 || taken > length)
            abort();
        if (taken == 0)
            break;
        pos += static_cast<size_t>(taken);
        step = step * 3 % 301 + 1;
    }
}

void settingsTexts(const uint8_t* data, size_t size) {
    String text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    InternetSettings settings;
    settings.parseProxyServer(text);
    for (const InternetSettings::Proxy* p : {&settings.http, &settings.https, &settings.socks})
        if (p->port < 0 || p->port > 65535)
            abort();
    String scheme;
    InternetSettings::Proxy proxy;
    if (InternetSettings::parseProxyUrl(text, scheme, proxy) && (proxy.port <= 0 || proxy.port > 65535))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t* rest = data + 1;
    size_t length = size - 1;
    try {
        switch (data[0] % 6) {
        case 0:
            socks4(rest, length);
            break;
        case 1:
            socks5(rest, length);
            break;
        case 2:
            connectResponse(rest, length);
            break;
        case 3:
            relayRecords(rest, length);
            break;
        case 4:
            requestHead(rest, length);
            break;
        default:
            settingsTexts(rest, length);
            break;
        }
    } catch (const MemoryException&) {
    }
    return 0;
}
