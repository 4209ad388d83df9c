#pragma once
// RelayPacket: one record of the bodies exchanged with the tunnel service:
//   flag (1 byte), tunnel id (4 bytes, big-endian), data length (4 bytes, big-endian), data.
// Towards the service flag 1 is data (possibly none: a poll) and 0 means the local side
// closed; from the service 0 means the service closed the tunnel, anything else is data.
// A plain value used by the tunnel thread.

#include "foundation/base/Array.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

class RelayPacket {
public:
    static constexpr int kHeaderSize = 9;

    RelayPacket() = default;
    RelayPacket(int id, int packetFlag) : tunnelId(id), flag(packetFlag) {}

    // Appends this packet as one record. Throws MemoryException.
    void appendTo(Array<char>& body) const;
    // Reads the next record of a body into out. False at the end of the body; throws
    // FormatException when a record runs past the end of the body or announces a length
    // above INT_MAX.
    static bool readNext(ByteReader& reader, RelayPacket& out);

    Array<char> data;
    int tunnelId = 0;
    int flag = 1;
};

} // namespace velmio
