#pragma once
// ParticipantColorMessage: a participant's colour ('K', and 'O' for one's own colour sent
// to the organizer): big-endian 32-bit participant id, then red, green, blue and alpha as
// big-endian 32-bit values of 0-255 (20 bytes).
//
// A plain value; any thread.

#include "app/messages/ModuleSubject.h"

#include <QByteArray>
#include <QColor>

#include <optional>

namespace velmio {

struct ParticipantColorMessage {
    static constexpr int Length = 20;

    int participantId = 0;
    QColor color;

    // An invalid colour is sent as opaque black.
    QByteArray encode() const;
    // Nothing for fewer than 20 bytes or a component above 255; bytes after the 20th are
    // ignored.
    static std::optional<ParticipantColorMessage> decode(const char* data, int length);
    // About the participant whose colour it is.
    ModuleSubject subject() const { return {participantId, false}; }
};

} // namespace velmio
