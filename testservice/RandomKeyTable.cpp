#include "testservice/RandomKeyTable.h"

#include "testservice/SecureRandom.h"

namespace velmio {

String RandomKeyTable::add(const String& uid, const Array<char>& value, int64_t now) {
    expire(now);
    while (static_cast<int>(m_entries.size()) >= MaxEntries)
        m_entries.pop_front();
    Entry entry;
    entry.token = SecureRandom::hexToken(16);
    entry.uid = uid;
    entry.value = value;
    entry.madeAt = now;
    m_entries.push_back(std::move(entry));
    return m_entries.back().token;
}

bool RandomKeyTable::take(const String& token, int64_t now, Entry& out) {
    expire(now);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->token == token) {
            out = std::move(*it);
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

void RandomKeyTable::expire(int64_t now) {
    while (!m_entries.empty() && now - m_entries.front().madeAt > MaxAgeMs)
        m_entries.pop_front();
}

} // namespace velmio
