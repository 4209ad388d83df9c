#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionInfo.h"
#include "foundation/text/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmio;

namespace {

// A record that counts its deletions, so the tests see who frees what and when.
struct TrackedInfo : ParticipantInfo {
    TrackedInfo(int id, const char* name, int* deletions)
        : ParticipantInfo(id, QString::fromLatin1(name)), deleted(deletions) {}
    ~TrackedInfo() override { ++*deleted; }
    int* deleted;
};

class RecordingListener : public ParticipantList::Listener {
public:
    void participantAdded(const ParticipantInfo& p) override {
        std::string event = "+";
        event += p.name.toStdString();
        events.push_back(event);
    }
    void participantRemoved(const ParticipantInfo& p) override {
        // Still whole while the listener looks at it.
        events.push_back("-" + p.name.toStdString() + "#" + std::to_string(p.id) + (*deletions ? " (deleted!)" : ""));
    }
    std::vector<std::string> events;
    int* deletions = nullptr;
};

} // namespace

TEST(ParticipantList, AJoinOfAKnownIdMergesInPlaceAndFreesTheNewRecord) {
    int deletions = 0;
    ParticipantList list;
    SessionInfo session;
    list.join(new TrackedInfo(1, "ann", &deletions), &session);
    EXPECT_EQ(session.participantCount(), 0);
    list.join(new TrackedInfo(2, "bob", &deletions), &session);
    EXPECT_EQ(session.participantCount(), 1);
    list.join(new TrackedInfo(3, "cy", &deletions), &session);
    list.setPresenter(2);
    list.setOrganizer(2);

    auto* again = new TrackedInfo(2, "bobby", &deletions);
    again->canChat = true;
    const ParticipantInfo* merged = list.join(again, &session);
    EXPECT_EQ(deletions, 1); // the incoming record, not needed any more
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1), merged);
    EXPECT_EQ(merged->name, QStringLiteral("bobby"));
    EXPECT_TRUE(merged->canChat);
    EXPECT_TRUE(merged->isPresenter);
    EXPECT_TRUE(merged->isOrganizer);
    EXPECT_TRUE(merged->rejoined);
    EXPECT_TRUE(merged->connected);
    EXPECT_EQ(list.presenter(), merged);
    EXPECT_EQ(list.viewerCount(), 2);
    EXPECT_EQ(list.atomicCount(), 3);
}

TEST(ParticipantList, ListenerHearsOfRemovalBeforeTheDelete) {
    int deletions = 0;
    RecordingListener listener;
    listener.deletions = &deletions;
    ParticipantList list;
    list.setListener(&listener);
    SessionInfo session;
    list.join(new TrackedInfo(7, "eve", &deletions), &session);
    list.join(new TrackedInfo(8, "fay", &deletions), &session);
    list.leave(7, &session);
    EXPECT_EQ(session.participantCount(), 2); // the count before the removal
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+eve", "+fay", "-eve#7"}));
    EXPECT_EQ(list.atomicCount(), 1);
    list.leave(99, &session); // unknown: nothing
    list.clear();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(list.atomicCount(), 0);
    EXPECT_EQ(listener.events.size(), 3u); // clear tells nobody
}

TEST(ParticipantList, OrganizerInfoForAnUnknownIdAddsANamelessOrganizer) {
    RecordingListener listener;
    int none = 0;
    listener.deletions = &none;
    ParticipantList list;
    list.setListener(&listener);
    list.add(new ParticipantInfo(1, QStringLiteral("ann")));
    list.setOrganizer(1);
    EXPECT_TRUE(list.find(1)->isOrganizer);
    list.setOrganizer(5);
    ASSERT_EQ(list.count(), 2);
    int index = -1;
    const ParticipantInfo* organizer = list.find(5, &index);
    ASSERT_NE(organizer, nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(organizer->name.isEmpty());
    EXPECT_TRUE(organizer->isOrganizer);
    EXPECT_FALSE(list.find(1)->isOrganizer);
    list.setOrganizer(0); // no organizer id: nothing
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(2), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);

    list.setRemoteControl(5, true);
    list.setStatus(1, 4);
    list.setName(1, QStringLiteral("anne"));
    EXPECT_EQ(list.remoteController(), organizer);
    EXPECT_EQ(list.find(1)->status, 4);
    EXPECT_EQ(list.find(1)->name, QStringLiteral("anne"));
}

// A relay that announces participant after participant fills the list up to its bound and
// no further: a newcomer beyond it is dropped and its record freed, while a known participant
// is still refreshed and the own participant still goes in; an unknown organizer adds nobody.
TEST(ParticipantList, NewcomersBeyondTheBoundAreDropped) {
    int deletions = 0;
    ParticipantList list;
    SessionInfo session;
    const int most = ParticipantList::kMaxParticipants;
    for (int id = 1; id <= most; ++id)
        ASSERT_NE(nullptr, list.join(new ParticipantInfo(id, QString()), &session));
    EXPECT_EQ(nullptr, list.join(new TrackedInfo(most + 1, "late", &deletions), &session));
    EXPECT_EQ(0, deletions); // kept aside in case a role goes to it
    EXPECT_TRUE(list.isTurnedAway(most + 1));
    EXPECT_EQ(most, list.count());
    EXPECT_EQ(nullptr, list.find(most + 1));
    EXPECT_EQ(most - 1, session.participantCount()); // set by the last join that was kept

    const ParticipantInfo* again = list.join(new TrackedInfo(7, "seven", &deletions), &session);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(QStringLiteral("seven"), again->name);
    EXPECT_TRUE(again->rejoined);
    // A role for somebody unknown lets a nameless record in, in place of the latest one.
    list.setOrganizer(most + 2);
    ASSERT_NE(nullptr, list.find(most + 2));
    EXPECT_TRUE(list.find(most + 2)->isOrganizer);
    EXPECT_EQ(nullptr, list.find(most));
    EXPECT_EQ(most, list.count());
    list.add(new ParticipantInfo(most + 3, QStringLiteral("own")));
    EXPECT_EQ(most + 1, list.atomicCount());
    list.leave(3, &session);
    EXPECT_EQ(nullptr, list.join(new ParticipantInfo(most + 4, QString()), &session)); // the own counts
    list.leave(4, &session);
    EXPECT_NE(nullptr, list.join(new ParticipantInfo(most + 4, QString()), &session)); // a place again
}

// The newcomers a full list turned away are remembered, the latest kTurnedAwayKept of them,
// until they leave. A role that goes to one lets it in with its name, in place of the latest
// record that holds no role (never the one to keep, a role holder or the switch target);
// when every record holds something, nobody is let in.
TEST(ParticipantList, ARoleLetsInANewcomerTheFullListTurnedAway) {
    ParticipantList list;
    const int most = ParticipantList::kMaxParticipants;
    for (int id = 1; id <= most; ++id)
        list.join(new ParticipantInfo(id, QString()));
    for (int id = 1001; id <= 1000 + ParticipantList::kTurnedAwayKept + 1; ++id)
        list.join(new ParticipantInfo(id, QStringLiteral("away %1").arg(id)));
    EXPECT_FALSE(list.isTurnedAway(1001)); // the oldest is forgotten
    EXPECT_TRUE(list.isTurnedAway(1002));
    list.leave(1003);
    EXPECT_FALSE(list.isTurnedAway(1003));

    list.setRemoteControl(most, true);
    list.setSwitchTarget(most - 1, QString());
    const ParticipantInfo* admitted = list.admitForRole(1002, most - 2);
    ASSERT_NE(nullptr, admitted);
    EXPECT_EQ(QStringLiteral("away 1002"), admitted->name);
    EXPECT_FALSE(list.isTurnedAway(1002));
    EXPECT_EQ(most, list.count());
    for (int kept : {most, most - 1, most - 2})
        EXPECT_NE(nullptr, list.find(kept));
    EXPECT_EQ(nullptr, list.find(most - 3));
    EXPECT_EQ(admitted, list.admitForRole(1002, 0)); // known: nothing changes

    ParticipantList busy;
    for (int id = 1; id <= most; ++id) {
        busy.join(new ParticipantInfo(id, QString()));
        busy.setRemoteControl(id, true);
    }
    EXPECT_EQ(nullptr, busy.admitForRole(1004, 0));
    EXPECT_EQ(nullptr, busy.find(1004));
}

// Looking a participant up by id finds the first record of the id, also after that one went.
TEST(ParticipantList, FindFollowsAdditionsAndRemovals) {
    ParticipantList list;
    list.add(new ParticipantInfo(4, QStringLiteral("first")));
    list.add(new ParticipantInfo(5, QStringLiteral("other")));
    list.add(new ParticipantInfo(4, QStringLiteral("second")));
    EXPECT_EQ(QStringLiteral("first"), list.find(4)->name);
    list.remove(list.find(4));
    ASSERT_NE(nullptr, list.find(4));
    EXPECT_EQ(QStringLiteral("second"), list.find(4)->name);
    list.remove(list.find(4));
    EXPECT_EQ(nullptr, list.find(4));
    EXPECT_EQ(QStringLiteral("other"), list.find(5)->name);
    list.clear();
    EXPECT_EQ(nullptr, list.find(5));
}

TEST(ParticipantList, RightsAreReadFromTheJoinXml) {
    ParticipantInfo p;
    p.parseRights(String("<rights><can_presenter>yes</can_presenter><CAN_ORGANIZER>True</CAN_ORGANIZER>"
                         "<can_remote_control>2</can_remote_control><can_file_transfer>1</can_file_transfer>"
                         "<can_url_push>no</can_url_push></rights>"));
    EXPECT_TRUE(p.canPresenter);
    EXPECT_TRUE(p.canOrganizer);
    EXPECT_FALSE(p.canRemoteControl);
    EXPECT_TRUE(p.canFileTransfer);
    EXPECT_FALSE(p.canChat); // no child
    EXPECT_FALSE(p.canUrlPush);
    p.parseRights(String("not xml at all <"));
    EXPECT_FALSE(p.canPresenter);
}
