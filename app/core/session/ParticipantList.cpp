#include "app/core/session/ParticipantList.h"

#include "app/core/session/SessionInfo.h"

#include <algorithm>
#include <utility>

namespace velmio {

ParticipantList::ParticipantList() = default;

ParticipantList::~ParticipantList() = default;

void ParticipantList::publishCount() { m_count.store(count(), std::memory_order_relaxed); }

const ParticipantInfo* ParticipantList::at(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_records[static_cast<size_t>(index)].get();
}

const ParticipantInfo* ParticipantList::find(int id, int* index) const {
    if (!index) {
        auto first = m_first.find(id);
        return first != m_first.end() ? first->second : nullptr;
    }
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i]->id == id) {
            if (index)
                *index = static_cast<int>(i);
            return m_records[i].get();
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

const ParticipantInfo* ParticipantList::presenter() const {
    for (const auto& record : m_records)
        if (record->isPresenter)
            return record.get();
    return nullptr;
}

int ParticipantList::viewerCount() const {
    return static_cast<int>(
        std::count_if(m_records.begin(), m_records.end(), [](const auto& record) { return !record->isPresenter; }));
}

const ParticipantInfo* ParticipantList::remoteController() const {
    for (const auto& record : m_records)
        if (record->hasRemoteControl)
            return record.get();
    return nullptr;
}

ParticipantInfo* ParticipantList::writable(int id) {
    auto first = m_first.find(id);
    return first != m_first.end() ? first->second : nullptr;
}

void ParticipantList::add(ParticipantInfo* record) {
    if (!record)
        return;
    for (const auto& held : m_records)
        if (held.get() == record)
            return;
    m_records.emplace_back(record);
    m_first.emplace(record->id, record); // a later record of a known id is not the first
    publishCount();
    if (m_listener)
        m_listener->participantAdded(*record);
}

void ParticipantList::remove(const ParticipantInfo* record) {
    auto it = std::find_if(m_records.begin(), m_records.end(),
                           [record](const auto& held) { return held.get() == record; });
    if (!record || it == m_records.end())
        return;
    std::unique_ptr<ParticipantInfo> owned = std::move(*it);
    m_records.erase(it);
    if (auto first = m_first.find(owned->id); first != m_first.end() && first->second == owned.get()) {
        m_first.erase(first);
        for (const auto& held : m_records) // another record of the id becomes the first
            if (held->id == owned->id) {
                m_first.emplace(held->id, held.get());
                break;
            }
    }
    publishCount();
    if (m_listener)
        m_listener->participantRemoved(*owned);
}

void ParticipantList::clear() {
    m_first.clear();
    m_records.clear();
    m_turnedAway.clear();
    publishCount();
}

void ParticipantList::setStatus(int id, int status) {
    for (auto& record : m_records)
        if (record->id == id)
            record->status = status;
}

void ParticipantList::setName(int id, const QString& name) {
    for (auto& record : m_records)
        if (record->id == id)
            record->name = name;
}

void ParticipantList::setRemoteControl(int id, bool holds) {
    for (auto& record : m_records)
        if (record->id == id)
            record->hasRemoteControl = holds;
}

void ParticipantList::setColor(int id, const QColor& colour) {
    for (auto& record : m_records)
        if (record->id == id)
            record->color = colour;
}

void ParticipantList::setConnected(int id, bool connected) {
    for (auto& record : m_records)
        if (record->id == id)
            record->connected = connected;
}

void ParticipantList::setRoleFlags(int id, bool presenter, bool organizer) {
    for (auto& record : m_records) {
        if (record->id == id) {
            record->isPresenter = presenter;
            record->isOrganizer = organizer;
        }
    }
}

void ParticipantList::setSwitchTarget(int id, const QString& name) {
    m_switchTarget.id = id;
    m_switchTarget.name = name;
}

const ParticipantInfo* ParticipantList::join(ParticipantInfo* record, SessionInfo* session) {
    if (!record)
        return nullptr;
    std::unique_ptr<ParticipantInfo> incoming(record);
    ParticipantInfo* known = writable(incoming->id);
    if (known) {
        if (known == incoming.get()) { // already ours: nothing to merge
            incoming.release();
            known->connected = true;
            return known;
        }
        incoming->isPresenter = known->isPresenter;
        incoming->isOrganizer = known->isOrganizer;
        incoming->rejoined = true;
        *known = *incoming; // the incoming record is freed on return
        known->connected = true;
        return known;
    }
    if (isFull()) {
        // Kept aside (bounded) in case a role goes to it; not listed.
        std::erase_if(m_turnedAway, [id = incoming->id](const auto& held) { return held->id == id; });
        incoming->connected = true;
        m_turnedAway.push_back(std::move(incoming));
        if (m_turnedAway.size() > static_cast<size_t>(kTurnedAwayKept))
            m_turnedAway.pop_front();
        return nullptr;
    }
    if (session)
        session->setParticipantCount(count());
    ParticipantInfo* added = incoming.release();
    added->connected = true;
    add(added);
    return added;
}

void ParticipantList::leave(int id, SessionInfo* session) {
    ParticipantInfo* leaving = writable(id);
    if (!leaving) {
        std::erase_if(m_turnedAway, [id](const auto& held) { return held->id == id; });
        return;
    }
    leaving->connected = false;
    if (session)
        session->setParticipantCount(count());
    remove(leaving);
}

void ParticipantList::setPresenter(int id) {
    for (auto& record : m_records)
        record->isPresenter = record->id == id;
}

void ParticipantList::setOrganizer(int id, int keep) {
    if (id == 0)
        return;
    admitForRole(id, keep);
    for (auto& record : m_records)
        record->isOrganizer = record->id == id;
}

bool ParticipantList::isTurnedAway(int id) const {
    return std::any_of(m_turnedAway.begin(), m_turnedAway.end(), [id](const auto& held) { return held->id == id; });
}

const ParticipantInfo* ParticipantList::admitForRole(int id, int keep) {
    if (id == 0)
        return nullptr;
    if (const ParticipantInfo* known = find(id))
        return known;
    if (isFull()) {
        auto victim = std::find_if(m_records.rbegin(), m_records.rend(), [&](const auto& held) {
            return !held->isPresenter && !held->isOrganizer && !held->hasRemoteControl && held->id != keep &&
                   held->id != m_switchTarget.id && held->id != id;
        });
        if (victim == m_records.rend())
            return nullptr;
        remove(victim->get());
    }
    std::unique_ptr<ParticipantInfo> record;
    auto away = std::find_if(m_turnedAway.begin(), m_turnedAway.end(),
                             [id](const auto& held) { return held->id == id; });
    if (away != m_turnedAway.end()) {
        record = std::move(*away);
        m_turnedAway.erase(away);
    } else {
        record = std::make_unique<ParticipantInfo>(id, QString());
    }
    ParticipantInfo* added = record.release();
    add(added);
    return added;
}

} // namespace velmio
