#pragma once
// XPacketZipAes: an XPacket that carries its own compression and AES filter, the only packet
// class the system instantiates. Same threading rules as XPacket.

#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"

namespace velmio {

class XPacketZipAes : public XPacket {
public:
    XPacketZipAes() { setFilter(&m_zipAes); }

    XPacketFilterZipAes& zipAes() { return m_zipAes; }
    const XPacketFilterZipAes& zipAes() const { return m_zipAes; }

private:
    XPacketFilterZipAes m_zipAes;
};

} // namespace velmio
