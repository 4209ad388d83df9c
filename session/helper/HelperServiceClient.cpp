#include "session/helper/HelperServiceClient.h"

#include "session/helper/HelperLayout.h"

namespace velmio {

HelperServiceClient::HelperServiceClient(const QString& prefix) : m_prefix(prefix) {
    for (int i = 0; i < 3; ++i)
        m_channel[i].waitMs = HelperObjectNames::waitMs(static_cast<HelperObjectNames::Exchange>(i));
}

bool HelperServiceClient::prepare(HelperObjectNames::Exchange exchange) {
    Channel& c = m_channel[exchange];
    if (!c.request.isOpen() && !c.request.create(HelperObjectNames::requestEvent(exchange, m_prefix)))
        return false;
    if (!c.response.isOpen() && !c.response.create(HelperObjectNames::responseEvent(exchange, m_prefix)))
        return false;
    if (!c.mapping.view() &&
        !c.mapping.open(HelperObjectNames::mapping(exchange, m_prefix), HelperObjectNames::mappingSize(exchange)))
        return false;
    return true;
}

bool HelperServiceClient::roundTrip(HelperObjectNames::Exchange exchange) {
    Channel& c = m_channel[exchange];
    c.response.reset();
    if (!c.request.signal())
        return false;
    return c.response.wait(c.waitMs) == NamedEvent::Signalled;
}

bool HelperServiceClient::handOverStart(const QString& programPath, const QString& commandLine) {
    Channel& c = m_channel[HelperObjectNames::StartHandOver];
    if (!prepare(HelperObjectNames::StartHandOver) ||
        !HelperLayout::writeStartRequest(c.mapping.view(), c.mapping.capacity(), programPath, commandLine))
        return false;
    return roundTrip(HelperObjectNames::StartHandOver);
}

int HelperServiceClient::replayInput(const char* message, int length) {
    if (!message || length < 3 || static_cast<unsigned char>(message[0]) != 24)
        return -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message);
    int high = bytes[1];
    int low = bytes[2];
    int held = (length - 3) / HelperLayout::EventSize;
    int count = ((held & 0xFF) == low && ((held >> 16) & 0xFF) == high) ? held : (high << 16 | low);
    if (count > held)
        count = held;
    if (count == 0)
        return 0;
    Channel& c = m_channel[HelperObjectNames::InputReplay];
    if (!prepare(HelperObjectNames::InputReplay))
        return -1;
    int perTrip = HelperLayout::maxEvents(c.mapping.capacity());
    if (perTrip <= 0)
        return -1;
    int done = 0;
    while (done < count) {
        int n = count - done < perTrip ? count - done : perTrip;
        if (!HelperLayout::writeInputEvents(c.mapping.view(), c.mapping.capacity(),
                                            bytes + 3 + done * HelperLayout::EventSize, n) ||
            !roundTrip(HelperObjectNames::InputReplay))
            break;
        done += n;
    }
    return done;
}

bool HelperServiceClient::captureScreen(VideoFrame& frame) {
    Channel& c = m_channel[HelperObjectNames::ScreenCapture];
    if (!prepare(HelperObjectNames::ScreenCapture) || !roundTrip(HelperObjectNames::ScreenCapture))
        return false;
    return HelperLayout::readCapture(c.mapping.view(), c.mapping.capacity(), frame);
}

} // namespace velmio
