#pragma once
// SharedMessage: one message on its way to several relay connections (a frame of the
// presenter to every viewer). Compression depends only on the filter mode, which every
// joined connection shares, so the message is compressed once per mode; each connection then
// only encrypts the result with its own key and frames the packet
// (RelayConnection::send(SharedMessage&)). Without a stream (below) the packets are byte for
// byte those that encoding the message on each connection would give.
//
// A message that arrived as a zlib stream (a presenter's frame) may carry that stream: it then
// leaves as that stream whatever the mode, so the relay neither compresses it again nor makes
// the receivers decompress another format. The relay inflates no more of such a message than
// routes it, so its data may be only its first bytes: the stream is the message.
//
// The message bytes are not copied: they must stay valid while the SharedMessage is used.
// Used by the service thread only.

#include "foundation/base/Array.h"

namespace velmio {

class SharedMessage {
public:
    SharedMessage(const char* data, int length) : m_data(data), m_length(length) {}
    SharedMessage(const SharedMessage&) = delete;
    SharedMessage& operator=(const SharedMessage&) = delete;

    const char* data() const { return m_data; }
    int length() const { return m_length; }
    // The zlib stream the message arrived as (not copied either); null or empty: none.
    void setZlibStream(const char* stream, int length) {
        m_stream = stream;
        m_streamLength = stream ? length : 0;
    }
    // Whether it carries a stream: then the stream, not data(), is what every receiver gets.
    bool isStreamed() const { return m_streamLength > 0; }

    // The body to encrypt for a connection of this filter mode: sets body and bodyLength and
    // returns the compression flag (0: the message itself).
    int compressed(int mode, const char** body, int* bodyLength);
    // How many times the message was compressed (once per mode asked for).
    int compressions() const { return m_compressions; }

private:
    const char* m_data;
    int m_length;
    const char* m_stream = nullptr;
    int m_streamLength = 0;
    int m_mode = -1; // the mode m_body was made for; -1: none yet
    int m_flag = 0;
    int m_compressions = 0;
    Array<char> m_body;
};

} // namespace velmio
