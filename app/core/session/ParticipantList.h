#pragma once
// ParticipantList: every participant of the current session, in order of arrival, and the
// participant last asked to become presenter (the switch target).
//
// One writer: the participant family (ParticipantEventHandlers) holds the session's list
// and changes it through its named transitions; everyone else reads it through a const
// ParticipantList&, which hands out read-only records. The list owns its records. A listener (the main window, which
// tells its panels) hears of each addition and of each removal; a removal is told before the record is deleted, so the
// listener may still read it.
//
// The list is bounded: a relay that announces participant after participant makes it hold
// kMaxParticipants records at most (the own participant is let in beyond it), and the
// announcements beyond are dropped; the last kTurnedAwayKept of them are remembered aside.
// A role (presenter, organizer, remote control) that goes to a participant the list does
// not hold lets that participant in (admitForRole): a full list gives up its latest record
// that holds no role, so the roles always name someone listed.
//
// Threads: the GUI thread alone reads and changes the list. The presenter's capture
// thread needs only the number of participants: atomicCount() may be read from any thread.
// Records built on engine threads reach the list through the controller's event queue.

#include "app/core/session/ParticipantInfo.h"

#include <atomic>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velmio {

class SessionInfo;

class ParticipantList {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void participantAdded(const ParticipantInfo& participant) = 0;
        // Called while the record is still valid; it is deleted right after.
        virtual void participantRemoved(const ParticipantInfo& participant) = 0;
    };

    // The most participants a join brings into the list: five times what the test service's
    // relay admits to one session by default (100), and more than the participant list and
    // the menus built of it can show to anybody.
    static constexpr int kMaxParticipants = 500;
    // Newcomers turned away by a full list whose records are kept, for a role that may go
    // to them (the latest ones).
    static constexpr int kTurnedAwayKept = 16;

    ParticipantList();
    ParticipantList(const ParticipantList&) = delete;
    ParticipantList& operator=(const ParticipantList&) = delete;
    ~ParticipantList();

    // Not owned; null: nobody is told.
    void setListener(Listener* listener) { m_listener = listener; }

    int count() const { return static_cast<int>(m_records.size()); }
    bool isFull() const { return count() >= kMaxParticipants; }
    int atomicCount() const { return m_count.load(std::memory_order_relaxed); }
    // Null for an index outside [0, count()). Records change only through the list.
    const ParticipantInfo* at(int index) const;
    // The first record with the id, or null; index (when given) receives its place or -1.
    // Without index it costs the same whatever the list's length.
    const ParticipantInfo* find(int id, int* index = nullptr) const;
    const ParticipantInfo* presenter() const;
    int viewerCount() const;
    const ParticipantInfo* remoteController() const;

    // Appends and takes ownership, then tells the listener. Null, or a record the list
    // already holds, is ignored. Not bounded: the own participant goes in this way.
    void add(ParticipantInfo* record);
    // Takes the record out, tells the listener, then deletes it. A record the list does
    // not hold is left alone.
    void remove(const ParticipantInfo* record);
    // Deletes every record without telling the listener (the caller refreshes the panels).
    void clear();

    // Change that field of every record with the id.
    void setStatus(int id, int status);
    void setName(int id, const QString& name);
    void setRemoteControl(int id, bool holds);
    void setColor(int id, const QColor& colour);
    void setConnected(int id, bool connected);
    void setRoleFlags(int id, bool presenter, bool organizer);

    ParticipantInfo switchTarget() const { return m_switchTarget; }
    void setSwitchTarget(const ParticipantInfo& target) { m_switchTarget = target; }
    void setSwitchTarget(int id, const QString& name);

    // A participant joined; the list takes ownership of record. A known id keeps its place
    // and its presenter and organizer flags, takes everything else from record, is marked
    // rejoined, and record is deleted. An unknown id is added after the session's
    // participant count has been set to the count before the addition. Either way the
    // record in the list is marked connected and returned. Null: nothing, null returned. An
    // unknown id while the list holds kMaxParticipants records or more is dropped: record
    // is deleted and null returned.
    const ParticipantInfo* join(ParticipantInfo* record, SessionInfo* session = nullptr);
    // A participant left: it is marked not connected, the session's participant count is
    // set to the count before the removal, and it is removed. Unknown ids are ignored.
    void leave(int id, SessionInfo* session = nullptr);
    // The presenter flag of every record becomes (its id == id).
    void setPresenter(int id);
    // For a non-zero id the organizer flag of every record becomes (its id == id); when no
    // record has the id, it is let in as by admitForRole (keep as there).
    void setOrganizer(int id, int keep = 0);
    // A role goes to id: the record with the id, let in first when the list does not hold
    // it: the newcomer the full list turned away with that id (its join record), else a
    // nameless record. A full list first removes its latest record that holds no role, is
    // not the switch target and is not keep (the own participant); the listener hears of
    // both. Null for id 0, and when every record holds a role.
    const ParticipantInfo* admitForRole(int id, int keep);
    // Whether the newcomer with the id was turned away and is remembered (tests).
    bool isTurnedAway(int id) const;

private:
    void publishCount();
    // The record with the id, writable (the list's own changes only); null when unknown.
    ParticipantInfo* writable(int id);

    std::vector<std::unique_ptr<ParticipantInfo>> m_records;
    std::unordered_map<int, ParticipantInfo*> m_first; // the first record of each id
    std::atomic<int> m_count{0};
    std::deque<std::unique_ptr<ParticipantInfo>> m_turnedAway; // the latest last
    Listener* m_listener = nullptr;
    ParticipantInfo m_switchTarget;
};

} // namespace velmio
