#pragma once
// ParticipantInfo: one participant of the session as this client knows it: who it is,
// its roles and rights, its status sign, whether it holds remote control and its colour.
//
// A plain value (copies take every field). The participant list owns the records it
// holds; engine listeners build records on their threads and hand them over.

#include "app/messages/ScreenNameMessage.h"

#include <QColor>
#include <QString>

namespace velmio {

class String;

class ParticipantInfo {
public:
    ParticipantInfo() = default;
    ParticipantInfo(int participantId, const QString& participantName);
    ParticipantInfo(const ParticipantInfo&) = default;
    ParticipantInfo& operator=(const ParticipantInfo&) = default;
    virtual ~ParticipantInfo() = default;

    // Sets the seven rights from the XML text of a join notice: children "can_presenter",
    // "can_organizer", "can_remote_control", "can_file_transfer", "can_chat",
    // "can_multi_user_whiteboard" and "can_url_push", each true for "yes", "true" or "1"
    // in any case; a missing child (or text that does not parse) gives false.
    void parseRights(const String& xml);

    // The longest screen name kept, as for a typed one: names that come from the relay or
    // from other participants are cut to it when they arrive (never inside a surrogate pair).
    static constexpr int MaxNameLength = ScreenNameMessage::MaxNameLength;
    static QString boundedName(const QString& name) { return ScreenNameMessage::boundedName(name); }

    int id = 0;   // assigned by the relay server; 0 = none
    QString name; // screen name
    bool isPresenter = false;
    bool isOrganizer = false;
    bool canPresenter = false;
    bool canOrganizer = false;
    bool canRemoteControl = false;
    bool canFileTransfer = false;
    bool canChat = false;
    bool canMultiUserWhiteboard = false;
    bool canUrlPush = false;
    bool connected = false; // joined and not flagged inactive
    int status = 0;         // status sign chosen by the participant
    bool hasRemoteControl = false;
    bool rejoined = false; // a join notice came for a participant already known
    QColor color;          // invalid until assigned
};

} // namespace velmio
