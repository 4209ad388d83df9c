#pragma once
// RemoteControlStateMessage: who holds remote control ('D'): wide text
// "<viewer id>;start;<system>" or "<viewer id>;stop;<system>", where system is the
// presenter's system code ("w" from this client; "m" and "l" come from others).
//
// A plain value; any thread.

#include "app/messages/ModuleSubject.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmio {

struct RemoteControlStateMessage {
    static constexpr const char* OwnSystemCode = "w";

    int viewerId = 0;
    bool started = false;
    QString systemCode = QString::fromLatin1(OwnSystemCode);

    QByteArray encode() const;
    // The id runs up to the first ";" (malformed: 0), the second field is compared with
    // "start", the third is the system code (empty when missing). Nothing without a ";".
    static std::optional<RemoteControlStateMessage> decode(const char* data, int length);
    // About the viewer named; a stop when not started.
    ModuleSubject subject() const { return {viewerId, !started}; }
};

} // namespace velmio
