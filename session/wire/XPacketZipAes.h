#pragma once
// XPacketZipAes: an XPacket that carries its own compression and AES filter, the only packet
// class the system instantiates. Same threading rules as XPacket.

#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"

namespace velmio {

class XPacketZipAes : public XPacket {
public:
    XPacketZipAes() { setFilter(&m_zipAes); }

    // encode() for a message whose compression for filter mode `mode` was made ahead:
    // compression is its flag (XPacket::FlagZlib or XPacket::FlagLzo with body and
    // bodyLength the compressed bytes, or 0: the message does not compress). The packet is
    // the one encode() gives when its own compression comes out the same; with a plain
    // prefix, another filter or another mode it is encode() itself. Throws as encode().
    void encodeCompressed(const char* data, int length, int mode, int compression, const char* body, int bodyLength,
                          Array<char>* out);

    XPacketFilterZipAes& zipAes() { return m_zipAes; }
    const XPacketFilterZipAes& zipAes() const { return m_zipAes; }

private:
    XPacketFilterZipAes m_zipAes;
    Array<char> m_encrypted;
};

} // namespace velmio
