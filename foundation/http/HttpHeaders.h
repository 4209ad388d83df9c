#pragma once
// HttpHeaders: the ordered header list of an HTTP message. Insertion order is kept,
// duplicates are allowed, names are compared without regard to ASCII case. Looking a header
// up never adds it. Used by one thread at a time.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

class HttpHeaders {
public:
    struct Header {
        String name;
        String value;
    };

    HttpHeaders();

    int count() const { return m_list.count; }
    Header& operator[](int index) { return m_list[index]; }
    const Header& operator[](int index) const { return m_list[index]; }

    // Index of the first header at or after from with that name, or -1.
    int find(const char* name, int from = 0) const;
    // Appends a header and returns its index; an empty or null name adds nothing (-1).
    int add(const char* name, const char* value);
    // The first header of that name, or null. The pointer is valid until the list changes.
    Header* get(const char* name);
    const Header* get(const char* name) const;
    // Value of the first header of that name; empty when there is none.
    String value(const char* name) const;
    bool has(const char* name) const { return find(name) >= 0; }
    // Whether the first header of that name, read as a comma-separated list (Connection,
    // Proxy-Connection), holds token, compared without regard to ASCII case and blanks.
    bool hasToken(const char* name, const char* token) const;
    // The first header of that name gets value, or the header is appended.
    void set(const char* name, const char* value);
    // Removes the first header of that name; false for a null or empty name or no match.
    bool remove(const char* name);
    // Removes count headers from index on; later headers move up.
    void removeAt(int index, int count);
    void clear() { m_list.clear(); }
    // "Name: value\r\n" for every header in order.
    String toString() const;

private:
    Array<Header> m_list;
};

} // namespace velmio
