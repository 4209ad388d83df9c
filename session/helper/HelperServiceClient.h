#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// HelperServiceClient: the client's side of the three exchanges with the helper service
// (start hand-over, input replay, screen capture). Each exchange is one round trip: the
// client writes its request into the mapping (capture: nothing), sets the request event and
// waits for the response event; any answer within the wait counts, a time-out or a failed
// wait is a failure of that exchange only.
//
// The events are created (or opened when they exist) and the mapping opened on first use;
// a mapping that could not be opened is tried again at the next exchange. A response left
// over from an exchange that timed out is cleared before the next request, so it is never
// taken for the next answer.
//
// On this system nothing starts a helper service; the exchanges are complete all the same
// (HelperServiceEndpoint is the other side). Each exchange has one user thread (see the
// callers); one object must not be used by two threads at once.

#include "foundation/pixels/VideoFrame.h"
#include "session/helper/HelperObjectNames.h"
#include "session/helper/InterProcessCommunicator.h"
#include "session/helper/NamedEvent.h"

#include <QString>

namespace velmio {

class HelperServiceClient {
public:
    // prefix: HelperObjectNames::prefix of the product name and version.
    explicit HelperServiceClient(const QString& prefix);

    // Writes the start record and waits up to 1,000 ms. True when the service answered (the
    // caller then ends and the service starts the program again); false when the mapping is
    // missing, the record does not fit or no answer came.
    bool handOverStart(const QString& programPath, const QString& commandLine);

    // Replays the events of one input batch message (code 24, as received) through the
    // service, at most HelperLayout::MaxBatchEvents per round trip, each waiting up to
    // 500 ms. The count is read as the presenter's own replay reads it (the events the message
    // holds when both count bytes agree with them, else the announced count cut to what it
    // holds). Returns the number of events the service acknowledged; 0 for an empty batch
    // (nothing is written or signalled), -1 for a malformed message or a missing mapping.
    int replayInput(const char* message, int length);

    // Asks for a capture of the input desktop and waits up to 500 ms. True with the frame
    // filled when the answer came and its size fits the mapping; otherwise false and the
    // frame is untouched.
    bool captureScreen(VideoFrame& frame);

    // Waits for the exchanges, in ms; for tests.
    void setWaitMs(HelperObjectNames::Exchange exchange, int ms) { m_channel[exchange].waitMs = ms; }

private:
    struct Channel {
        NamedEvent request;
        NamedEvent response;
        InterProcessCommunicator mapping;
        int waitMs = 0;
    };

    bool prepare(HelperObjectNames::Exchange exchange);
    bool roundTrip(HelperObjectNames::Exchange exchange);

    QString m_prefix;
    Channel m_channel[3];
};

} // namespace velmio
