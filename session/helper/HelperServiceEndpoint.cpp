#include "session/helper/HelperServiceEndpoint.h"

namespace velmio {

HelperServiceEndpoint::HelperServiceEndpoint(const QString& prefix) : m_prefix(prefix) {}

HelperServiceEndpoint::~HelperServiceEndpoint() {
    for (int i = 0; i < 3; ++i) {
        if (!m_channel[i].created)
            continue;
        auto exchange = static_cast<HelperObjectNames::Exchange>(i);
        NamedEvent::remove(HelperObjectNames::requestEvent(exchange, m_prefix));
        NamedEvent::remove(HelperObjectNames::responseEvent(exchange, m_prefix));
        InterProcessCommunicator::remove(HelperObjectNames::mapping(exchange, m_prefix));
    }
}

bool HelperServiceEndpoint::create(HelperObjectNames::Exchange exchange) {
    Channel& c = m_channel[exchange];
    c.created = true;
    return c.request.create(HelperObjectNames::requestEvent(exchange, m_prefix)) &&
           c.response.create(HelperObjectNames::responseEvent(exchange, m_prefix)) &&
           c.mapping.create(HelperObjectNames::mapping(exchange, m_prefix), HelperObjectNames::mappingSize(exchange));
}

bool HelperServiceEndpoint::waitRequest(HelperObjectNames::Exchange exchange, int ms) {
    return m_channel[exchange].request.wait(ms) == NamedEvent::Signalled;
}

bool HelperServiceEndpoint::respond(HelperObjectNames::Exchange exchange) {
    return m_channel[exchange].response.signal();
}

} // namespace velmio
