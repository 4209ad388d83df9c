#pragma once
// RandomKeyTable: the random values GET_RANDOM_KEY handed out, each tied to the cookie token
// that came with it and to the "uid" it was asked for. A value serves one request: take()
// removes it. Values expire after MaxAgeMs; at most MaxEntries are kept (the oldest go
// first). Used by the service thread only.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <deque>

namespace velmio {

class RandomKeyTable {
public:
    static constexpr int MaxEntries = 1024;
    static constexpr int64_t MaxAgeMs = 120 * 1000;

    struct Entry {
        String token;
        String uid;
        Array<char> value;
        int64_t madeAt = 0;
    };

    // Stores a value and returns its token (a random hexadecimal text).
    String add(const String& uid, const Array<char>& value, int64_t now);
    // Finds and removes the entry of the token; false when unknown or expired.
    bool take(const String& token, int64_t now, Entry& out);
    int count() const { return static_cast<int>(m_entries.size()); }

private:
    void expire(int64_t now);

    std::deque<Entry> m_entries;
};

} // namespace velmio
