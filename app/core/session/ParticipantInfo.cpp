#include "app/core/session/ParticipantInfo.h"

#include "foundation/text/String.h"
#include "foundation/xml/XmlNode.h"

namespace velmio {

ParticipantInfo::ParticipantInfo(int participantId, const QString& participantName)
    : id(participantId), name(participantName) {}

void ParticipantInfo::parseRights(const String& xml) {
    XmlNode rights;
    rights.parse(xml.c_str());
    canPresenter = rights.child("can_presenter").getTextAsBool();
    canOrganizer = rights.child("can_organizer").getTextAsBool();
    canRemoteControl = rights.child("can_remote_control").getTextAsBool();
    canFileTransfer = rights.child("can_file_transfer").getTextAsBool();
    canChat = rights.child("can_chat").getTextAsBool();
    canMultiUserWhiteboard = rights.child("can_multi_user_whiteboard").getTextAsBool();
    canUrlPush = rights.child("can_url_push").getTextAsBool();
}

} // namespace velmio
