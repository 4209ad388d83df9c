#pragma once
// IParticipantCommands: what the user interface (participant list, chat) asks about the
// session's participants: chat lines, status signs, names, colours and whether they may
// chat with each other. The controller's handler families implement it; the messages go
// out through the content family.
//
// GUI thread only. Nothing throws.

#include "app/messages/ChatLineMessage.h"

#include <QColor>
#include <QString>

namespace velmio {

class IParticipantCommands {
public:
    virtual ~IParticipantCommands() = default;

    // A chat line from this participant to one other: the text alone, or as a panel made it.
    virtual void sendChatLine(int targetId, const QString& text) = 0;
    virtual void sendChatLine(int targetId, const ChatLineMessage& line) = 0;
    // The status sign the user set for a participant, kept in the list.
    virtual void setParticipantStatus(int id, int status) = 0;
    // The status sign sent to one participant, who is told of it.
    virtual void sendStatusChange(int targetId, int participantId, int status) = 0;
    // The user renamed a participant: the panels hear of it and every other participant is told.
    virtual void renameParticipant(int id, const QString& name) = 0;
    // The user chose a participant's colour: kept, redrawn where shown, and announced.
    virtual void chooseParticipantColor(int id, const QColor& colour) = 0;
    // The participant's colour in this session; an id without one is given the next one.
    virtual QColor participantColour(int id) = 0;
    // Whether participants may chat with each other, not only with the organizer (the chat
    // panel tells them itself).
    virtual void allowGroupChat(bool allowed) = 0;
};

} // namespace velmio
