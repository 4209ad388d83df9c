#pragma once
// ScreenNameMessage: a participant's new screen name ('B'): wide text
// "<id>,<notify>,<name>" with decimal id and notify 0 or 1. The name is everything after
// the second comma, so a name holding "," arrives whole.
//
// A plain value; any thread.

#include "app/messages/ModuleSubject.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmio {

struct ScreenNameMessage {
    int participantId = 0;
    bool notify = false;
    QString name;

    // The longest screen name kept, as for a typed one: names that come from the relay or
    // from other participants are cut to it when they arrive (never inside a surrogate pair),
    // without their bidirectional control characters (ForeignText).
    static constexpr int MaxNameLength = 25;
    // The largest payload received: a name of about 8,000 UTF-16 units with its id and
    // notify (other clients may allow longer names than this one keeps: they are cut); a
    // longer one is dropped unread.
    static constexpr int MaxPayloadLength = 16 * 1024;
    static QString boundedName(const QString& name);

    QByteArray encode() const;
    // Nothing when the text has fewer than three comma-separated fields; malformed numbers
    // read as 0.
    static std::optional<ScreenNameMessage> decode(const char* data, int length);
    // About the participant renamed.
    ModuleSubject subject() const { return {participantId, false}; }
};

} // namespace velmio
