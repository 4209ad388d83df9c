#pragma once
// StringMap: the parameters of a GET query, kept in insertion order (two parallel arrays).
// urlEncode: the query encoding of one key or value.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

class StringMap {
public:
    // The value of key (exact match); the key is appended with an empty value when missing.
    String& operator[](const char* key);
    // urlEncode(key) + "=" + urlEncode(value) for every pair in order, joined with "&".
    String toQuery() const;
    int count() const { return keys.count; }

    Array<String> keys{8};
    Array<String> values{8};
};

// ASCII letters, digits, '.' and '_' stay; a space becomes '+'; every other byte becomes "%"
// and two upper-case hexadecimal digits.
String urlEncode(const String& text);

} // namespace velmio
