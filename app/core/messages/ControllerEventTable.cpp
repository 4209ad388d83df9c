#include "app/core/messages/ControllerEventTable.h"

#include "app/core/events/ControllerEventType.h"
#include "app/core/messages/ModuleKindTable.h"

#include <algorithm>
#include <iterator>

namespace velmio {

namespace {

using F = ControllerEventTable;
namespace E = EventType;

constexpr ControllerEventTable::Entry kEntries[] = {
    {E::SessionCreated, F::Session},
    {E::SessionNotCreated, F::Session},
    {E::SessionLeft, F::Session},
    {E::SessionReconnected, F::Session},
    {E::CannotConnect, F::Session},
    {E::ConnectionLostPresenter, F::Session},
    {E::ConnectionLostViewer, F::Session},
    {E::PasswordRequired, F::Session},
    {E::JoinFailed, F::Session},
    {E::Joined, F::Session},
    {E::CannotJoin, F::Session},
    {E::DisconnectedByPresenter, F::Session},
    {E::ConnectCancelled, F::Session},
    {E::ReconnectFailed, F::Session},
    {E::TestingConnection, F::Session},
    {E::TestingConnectionCompleted, F::Session},
    {E::TestingConnectionFailed, F::Session},
    {E::FirstScreenReceived, F::Session},
    {E::ViewerWindowClose, F::Session},
    {E::ServerError, F::Session},
    {E::UserCancelledJoin, F::Session},
    {E::SessionEnded, F::Participants},
    {E::ParticipantFlagOff, F::Participants},
    {E::ParticipantFlagOn, F::Participants},
    {E::ViewerJoined, F::Participants},
    {E::ViewerLeft, F::Participants},
    {E::PresenterInfo, F::Participants},
    {E::SessionReserved, F::Participants},
    {E::BecameOrganizer, F::Participants},
    {E::OrganizerInfo, F::Participants},
    {E::PresenterRoleTakenFromMe, F::Participants},
    {E::PresenterRoleGiven, F::Participants},
    {E::PresenterRoleReleased, F::Participants},
    {E::PresenterRoleTaken, F::Participants},
    {E::PresenterSwitchEnded, F::Participants},
    {E::RequestSwitchProvider, F::Participants},
    {E::RequestCancelSwitchProvider, F::Participants},
    {E::BecomePresenterAccepted, F::Participants},
    {E::BecomePresenterDeclined, F::Participants},
    {E::RemoteControlStopped, F::RemoteControl},
    {E::RemoteControlGranted, F::RemoteControl},
    {E::RemoteControlRevoked, F::RemoteControl},
    {E::RemoteControlDenied, F::RemoteControl},
    {E::ProxyCredentials, F::Content},
    {E::SelectionPreview, F::Content},
    {E::FilesDropped, F::Content},
    {E::FileOffer, F::Content},
    {E::SessionTimeInfo, F::Program},
    {E::ClickPointer, F::Program},
    {E::WebRequestDone, F::Program},
    {E::TerminateRequest, F::Program},
};

} // namespace

const ControllerEventTable::Entry* ControllerEventTable::begin() { return std::begin(kEntries); }

const ControllerEventTable::Entry* ControllerEventTable::end() { return std::end(kEntries); }

ControllerEventTable::Family ControllerEventTable::familyOf(int type) {
    const Entry* found = std::find_if(begin(), end(), [type](const Entry& entry) { return entry.type == type; });
    return found != end() ? found->family : ModuleKindTable::familyOfEvent(type);
}

} // namespace velmio
