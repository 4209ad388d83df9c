#pragma once
// StatusSignMessage: a participant's status sign ('A'): wide text "<id>;<status>;<notify>"
// with decimal id and status and notify 0 or 1.
//
// A plain value; any thread.

#include "app/messages/ModuleSubject.h"

#include <QByteArray>

#include <optional>

namespace velmio {

struct StatusSignMessage {
    int participantId = 0;
    int status = 0;
    bool notify = false;

    QByteArray encode() const;
    // notify is the character after the last ";" ("1": true); before that ";", the id
    // runs up to the first ";" and the status follows it. Malformed numbers read as 0.
    // Nothing when the text holds no ";".
    static std::optional<StatusSignMessage> decode(const char* data, int length);
    // About the participant whose sign it is.
    ModuleSubject subject() const { return {participantId, false}; }
};

} // namespace velmio
