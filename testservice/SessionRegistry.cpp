#include "testservice/SessionRegistry.h"

#include "testservice/SecureRandom.h"

namespace velmio {

String SessionRegistry::normalizeKey(const String& key) {
    String out;
    for (int i = 0; i < key.length(); ++i) {
        char c = key[i];
        if (c != '-' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out.append(c);
    }
    return out;
}

bool SessionRegistry::isKeyForm(const String& key) {
    if (key.length() != KeyDigits)
        return false;
    for (int i = 0; i < key.length(); ++i)
        if (key[i] < '0' || key[i] > '9')
            return false;
    return true;
}

SessionRecord* SessionRegistry::create(const String& requestedKey, bool strict, int64_t now) {
    if (count() >= MaxSessions)
        dropUnjoined();
    String key = normalizeKey(requestedKey);
    if (!isKeyForm(key))
        key = String(); // only a nine-digit key is taken as asked; anything else gets one
    if (!key.isEmpty() && m_byKey.count(key)) {
        if (strict)
            return nullptr;
        key = String();
    }
    while (key.isEmpty() || m_byKey.count(key))
        key = SecureRandom::digits(KeyDigits);
    int id = 0;
    while (id == 0 || m_sessions.count(id))
        id = static_cast<int>(SecureRandom::between(10000000, 99999999));

    auto record = std::make_unique<SessionRecord>();
    record->id = id;
    record->key = key;
    record->createdAt = now;
    SessionRecord* raw = record.get();
    m_sessions[id] = std::move(record);
    m_byKey[key] = id;
    return raw;
}

SessionRecord* SessionRegistry::findById(int id) {
    auto it = m_sessions.find(id);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

SessionRecord* SessionRegistry::findByKey(const String& key) {
    auto it = m_byKey.find(normalizeKey(key));
    return it == m_byKey.end() ? nullptr : findById(it->second);
}

void SessionRegistry::remove(int id) {
    auto it = m_sessions.find(id);
    if (it == m_sessions.end())
        return;
    m_byKey.erase(it->second->key);
    m_sessions.erase(it);
}

void SessionRegistry::dropUnjoined() {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->second->participants.empty()) {
            m_byKey.erase(it->second->key);
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace velmio
