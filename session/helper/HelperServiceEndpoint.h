#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// HelperServiceEndpoint: the helper service's side of the exchanges: it creates the events
// and the mappings, waits for a request, and answers by setting the response event (for a
// capture after writing the frame with HelperLayout::writeCapture). Requests are read with
// HelperLayout's readers, which refuse malformed counts and sizes.
//
// On this system nothing runs a helper service; this side serves the tests and any future
// helper. One thread at a time; the destructor removes the names it created.

#include "session/helper/HelperObjectNames.h"
#include "session/helper/InterProcessCommunicator.h"
#include "session/helper/NamedEvent.h"

#include <QString>

namespace velmio {

class HelperServiceEndpoint {
public:
    explicit HelperServiceEndpoint(const QString& prefix);
    ~HelperServiceEndpoint();
    HelperServiceEndpoint(const HelperServiceEndpoint&) = delete;
    HelperServiceEndpoint& operator=(const HelperServiceEndpoint&) = delete;

    // Creates the two events and the mapping of the exchange (its full size); false when one
    // cannot be created.
    bool create(HelperObjectNames::Exchange exchange);
    // Waits up to ms for the client's request.
    bool waitRequest(HelperObjectNames::Exchange exchange, int ms);
    bool respond(HelperObjectNames::Exchange exchange);
    InterProcessCommunicator& mapping(HelperObjectNames::Exchange exchange) { return m_channel[exchange].mapping; }

private:
    struct Channel {
        NamedEvent request;
        NamedEvent response;
        InterProcessCommunicator mapping;
        bool created = false;
    };

    QString m_prefix;
    Channel m_channel[3];
};

} // namespace velmio
