#pragma once
// ICommResultHandler: the parts of the program that receive the web-request worker's
// answers. CommThread::onRequestDone calls it on the GUI thread, one call per finished
// request; the trees and buffers are valid during the call only.

#include "foundation/xml/XmlNode.h"

#include <cstdint>
#include <functional>

namespace velmio {

class ICommResultHandler {
public:
    virtual ~ICommResultHandler() = default;

    // Reservation answers (types 0-3).
    virtual void onReservationsReply(int type, const XmlNode& answer, int64_t tag) = 0;
    virtual void onReservationsFailed(int type, const XmlNode& answer, int64_t tag, int result) = 0;
    // Profile answers (types 10-12); profileId is the "id" the request carried (0 when none).
    virtual void onProfilesReply(int type, const XmlNode& answer, int profileId) = 0;
    virtual void onProfilesRequestFailed(int type, const XmlNode& answer, int result) = 0;
    // A download (type 20); a failed download is dropped without a call.
    virtual void onDownloadFinished(int64_t tag, const char* data, int length) = 0;
    // Sign-up (type 30).
    virtual void onRegistrationReply(const XmlNode& answer) = 0;
    virtual void onRegistrationFailed(int result) = 0;
    // Update information (type 40).
    virtual void onVersionInfo(const XmlNode& answer) = 0;
    virtual void onUpdateCheckFailed(int result) = 0;

    // The server could not be reached. When the user can be asked now (not quitting, main
    // window shown), asks whether to try again and returns true; the answer arrives later
    // through done (true: try again). Returns false when nobody can be asked.
    virtual bool askConnectionFailure(std::function<void(bool retry)> done) = 0;
};

} // namespace velmio
