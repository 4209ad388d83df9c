#include "foundation/http/HttpHeaders.h"

#include "foundation/text/NameValueList.h"

namespace velmio {

HttpHeaders::HttpHeaders() : m_list(10) { m_list.setCapacity(8); }

int HttpHeaders::find(const char* name, int from) const {
    for (int i = from < 0 ? 0 : from; i < m_list.count; ++i)
        if (namesEqual(m_list[i].name.c_str(), name))
            return i;
    return -1;
}

int HttpHeaders::add(const char* name, const char* value) {
    if (!name || !*name)
        return -1;
    Header header;
    header.name = name;
    header.value = value;
    if (m_list.count == m_list.capacity)
        m_list.setCapacity(m_list.capacity < 8 ? 8 : m_list.capacity * 2); // a long head stays linear
    m_list.add(header);
    return m_list.count - 1;
}

HttpHeaders::Header* HttpHeaders::get(const char* name) {
    int i = find(name);
    return i < 0 ? nullptr : &m_list[i];
}

const HttpHeaders::Header* HttpHeaders::get(const char* name) const {
    int i = find(name);
    return i < 0 ? nullptr : &m_list[i];
}

String HttpHeaders::value(const char* name) const {
    const Header* header = get(name);
    return header ? header->value : String();
}

bool HttpHeaders::hasToken(const char* name, const char* token) const {
    const Header* header = get(name);
    if (!header)
        return false;
    Array<String> tokens;
    header->value.split(',', tokens, true);
    for (const String& t : tokens)
        if (namesEqual(t.c_str(), token))
            return true;
    return false;
}

void HttpHeaders::set(const char* name, const char* value) {
    if (Header* header = get(name))
        header->value = value;
    else
        add(name, value);
}

bool HttpHeaders::remove(const char* name) {
    if (!name || !*name)
        return false;
    int i = find(name);
    if (i < 0)
        return false;
    removeAt(i, 1);
    return true;
}

void HttpHeaders::removeAt(int index, int count) {
    if (index < 0 || count <= 0 || index >= m_list.count)
        return;
    if (count > m_list.count - index)
        count = m_list.count - index;
    for (int i = index; i + count < m_list.count; ++i)
        m_list[i] = std::move(m_list[i + count]);
    for (int i = m_list.count - count; i < m_list.count; ++i)
        m_list[i] = Header();
    m_list.count -= count;
}

String HttpHeaders::toString() const {
    String text;
    for (const Header& header : m_list) {
        text.append(header.name);
        text.append(": ");
        text.append(header.value);
        text.append("\r\n");
    }
    return text;
}

} // namespace velmio
