#pragma once
// SessionRegistry: the sessions of the test service, found by id (web service, relay) and by
// key (web service). Makes session ids, nine-digit keys and party ids at run time, unique
// within one service run. Used by the service thread only.

#include "foundation/text/String.h"
#include "testservice/SessionRecord.h"

#include <map>
#include <memory>

namespace velmio {

class SessionRegistry {
public:
    // Sessions kept at most; creating beyond it first drops sessions nobody joined.
    static constexpr int MaxSessions = 10000;
    static constexpr int KeyDigits = 9;

    // A new session with a random id. key: the requested key (nine digits once blanks and
    // dashes are dropped; anything else, or empty: a random one). Null when the requested key
    // is in use and strict is set; a taken key without strict gets a random one instead.
    // Owned by the registry.
    SessionRecord* create(const String& requestedKey, bool strict, int64_t now);
    SessionRecord* findById(int id);
    SessionRecord* findByKey(const String& key);
    // Forgets the session (its participants must be gone already).
    void remove(int id);

    // A party id never handed out before in this run.
    int nextPartyId() { return m_nextPartyId++; }

    std::map<int, std::unique_ptr<SessionRecord>>& all() { return m_sessions; }
    int count() const { return static_cast<int>(m_sessions.size()); }

    // The key text with blanks and dashes removed ("123-456-789 " gives "123456789").
    static String normalizeKey(const String& key);
    // True for the form of a session key: exactly KeyDigits decimal digits.
    static bool isKeyForm(const String& key);

private:
    void dropUnjoined();

    std::map<int, std::unique_ptr<SessionRecord>> m_sessions;
    std::map<String, int> m_byKey;
    int m_nextPartyId = 101;
};

} // namespace velmio
