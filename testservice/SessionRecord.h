#pragma once
// SessionRecord: one session of the test service: what the web service handed out (id, key,
// password, limits) and what the relay keeps while it runs (participants, roles, lock,
// remote control, pending answers). Owned by the SessionRegistry; used by the service
// thread only.

#include "foundation/text/String.h"
#include "testservice/Participant.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace velmio {

class SessionRecord {
public:
    // Pending answers kept per session (10 -> 11 and 24 -> 25); older entries are dropped.
    static constexpr size_t MaxPendingAnswers = 4096;

    int id = 0;
    String key;            // the nine-digit session key, as the web service gave it
    String passwordHex;    // "session_password" of the create (hex UTF-16); empty: none
    int64_t createdAt = 0; // monotonic ms

    // Limits, seconds (copied from the options when the session is made).
    int maxSessionTime = 0;
    int maxSessionIdleTime = 0;
    int maxReconnectTime = 120;
    int establishmentTimeout = 40;

    // Roles and state, party ids (0: nobody).
    int presenterId = 0;
    int organizerId = 0;
    int controlHolderId = 0;    // the viewer granted remote control (22)
    int releasedById = 0;       // the presenter that released the role (75), during a switch
    int pendingPresenterId = 0; // the participant given the role (76), until it confirms (77)
    bool locked = false;

    // Viewers whose 10 (mouse info) and 24 (input batch) went to the presenter, in order.
    std::deque<int> mouseRequests;
    std::deque<int> batchSenders;

    std::map<int, Participant> participants;
    std::vector<int> joinOrder; // party ids in the order they joined

    // Session time: set when the first participant is announced.
    int64_t endsAt = 0; // monotonic ms; 0: no limit or not started
    bool warningSent = false;
    // Ended (8, time out, presenter gone): the relay refuses joins and closes what is left
    // at endDeadline.
    bool ending = false;
    int64_t endDeadline = 0;

    Participant* find(int partyId) {
        auto it = participants.find(partyId);
        return it == participants.end() ? nullptr : &it->second;
    }
    bool passwordProtected() const { return !passwordHex.isEmpty(); }
    int count() const { return static_cast<int>(participants.size()); }
    bool hasAnnounced() const {
        for (const auto& entry : participants)
            if (entry.second.announced)
                return true;
        return false;
    }
    void removeParticipant(int partyId) {
        participants.erase(partyId);
        for (auto it = joinOrder.begin(); it != joinOrder.end(); ++it)
            if (*it == partyId) {
                joinOrder.erase(it);
                break;
            }
    }
};

} // namespace velmio
