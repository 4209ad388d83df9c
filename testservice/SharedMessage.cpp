#include "testservice/SharedMessage.h"

#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"

namespace velmio {

int SharedMessage::compressed(int mode, const char** body, int* bodyLength) {
    if (m_streamLength > 0) {
        *body = m_stream;
        *bodyLength = m_streamLength;
        return XPacket::FlagZlib;
    }
    if (mode != m_mode) {
        m_flag = XPacketFilterZipAes::compress(mode, m_data, m_length, &m_body);
        m_mode = mode;
        ++m_compressions;
    }
    *body = m_flag ? m_body.data : m_data;
    *bodyLength = m_flag ? m_body.count : m_length;
    return m_flag;
}

} // namespace velmio
