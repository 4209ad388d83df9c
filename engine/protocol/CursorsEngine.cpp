#include "engine/protocol/CursorsEngine.h"

#include "foundation/base/Exception.h"

#include <chrono>

namespace velmio {

CursorsEngine::CursorsEngine(Clock clock) : m_clock(std::move(clock)) {}

int64_t CursorsEngine::now() const {
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void CursorsEngine::clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.clear();
    m_current = 0;
}

std::shared_ptr<const JuxCursor> CursorsEngine::find(int handle) const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const CursorPair& pair : m_entries)
        if (pair.handle == handle)
            return pair.cursor;
    return nullptr;
}

bool CursorsEngine::select(int handle) {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const CursorPair& pair : m_entries)
        if (pair.handle == handle) {
            m_current = handle;
            return true;
        }
    return false;
}

int CursorsEngine::currentHandle() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_current;
}

std::shared_ptr<const JuxCursor> CursorsEngine::current() const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const CursorPair& pair : m_entries)
        if (pair.handle == m_current)
            return pair.cursor;
    return nullptr;
}

bool CursorsEngine::store(int handle, const void* serialised, int length, bool temporary) {
    auto cursor = std::make_shared<JuxCursor>();
    try {
        cursor->deserialize(serialised, length);
    } catch (const FormatException&) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    for (CursorPair& pair : m_entries)
        if (pair.handle == handle) {
            cursor->expiry = 0;
            pair.cursor = std::move(cursor);
            return true;
        }
    int64_t t = now();
    dropExpiredLocked(t);
    for (auto it = m_entries.begin(); it != m_entries.end() && static_cast<int>(m_entries.size()) >= kMaxEntries;) {
        if (it->handle != m_current)
            it = m_entries.erase(it); // the oldest first
        else
            ++it;
    }
    cursor->expiry = temporary ? t + kTemporarySeconds : 0;
    m_entries.push_back(CursorPair{handle, std::move(cursor)});
    return true;
}

int CursorsEngine::dropExpired() {
    std::lock_guard<std::mutex> guard(m_lock);
    return dropExpiredLocked(now());
}

int CursorsEngine::dropExpiredLocked(int64_t t) {
    size_t before = m_entries.size();
    std::erase_if(m_entries, [&](const CursorPair& pair) {
        return pair.handle != m_current && pair.cursor->expiry != 0 && pair.cursor->expiry <= t;
    });
    return static_cast<int>(before - m_entries.size());
}

int CursorsEngine::size() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_entries.size());
}

} // namespace velmio
