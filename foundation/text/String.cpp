#include "foundation/text/String.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmio {

namespace {

int checkedLength(int64_t n) {
    if (n < 0 || n > INT_MAX - 1)
        throw MemoryException();
    return static_cast<int>(n);
}

// True when p points into the bytes [base, base + size).
bool pointsInto(const void* p, const void* base, size_t size) {
    auto a = reinterpret_cast<std::uintptr_t>(p);
    auto b = reinterpret_cast<std::uintptr_t>(base);
    return base && a >= b && a - b < size;
}

// First position at or after from where the n bytes of text occur in data, or -1.
int findText(const char* data, int length, const char* text, size_t n, int from) {
    if (n == 0 || from < 0 || from >= length || static_cast<size_t>(length - from) < n)
        return -1;
    const char* end = data + length - n + 1; // last possible start + 1
    for (const char* p = data + from; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, text[0], static_cast<size_t>(end - p)));
        if (!p)
            return -1;
        if (std::memcmp(p, text, n) == 0)
            return static_cast<int>(p - data);
    }
    return -1;
}

int textLength(const char* text, int length) {
    if (!text)
        return 0;
    if (length < 0)
        return checkedLength(static_cast<int64_t>(std::strlen(text)));
    return length;
}

} // namespace

// Makes room for newLength characters. With doubling the new capacity is twice the new
// length (appends); otherwise exactly the new length (assignments). Keeps the contents.
void String::growFor(int64_t newLength, bool doubling) {
    int len = checkedLength(newLength);
    if (len <= m_capacity && m_data)
        return;
    int64_t want = doubling ? 2 * static_cast<int64_t>(len) : len;
    if (want > INT_MAX - 1)
        want = INT_MAX - 1;
    reserve(static_cast<int>(want));
}

String::String(const char* text, int length) { assign(text, length); }

String::String(const String& other) {
    if (other.m_length > 0) {
        m_data = static_cast<char*>(std::malloc(static_cast<size_t>(other.m_length) + 1));
        if (!m_data)
            throw MemoryException();
        std::memcpy(m_data, other.m_data, static_cast<size_t>(other.m_length) + 1);
        m_length = m_capacity = other.m_length;
    }
}

String::String(String&& other) noexcept : m_data(other.m_data), m_length(other.m_length), m_capacity(other.m_capacity) {
    other.m_data = nullptr;
    other.m_length = other.m_capacity = 0;
}

String::String(char c) { assign(&c, 1); }

String::~String() { std::free(m_data); }

String& String::operator=(const String& other) {
    if (this != &other)
        assign(other.m_data, other.m_length);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        std::free(m_data);
        m_data = other.m_data;
        m_length = other.m_length;
        m_capacity = other.m_capacity;
        other.m_data = nullptr;
        other.m_length = other.m_capacity = 0;
    }
    return *this;
}

String& String::operator=(const char* text) {
    assign(text, -1);
    return *this;
}

String& String::operator=(char c) {
    assign(&c, 1);
    return *this;
}

void String::assign(const char* text, int length) {
    int n = textLength(text, length);
    if (n == 0) {
        clear();
        return;
    }
    if (n > m_capacity || !m_data) {
        // The source may point into our own buffer: copy before freeing.
        char* fresh = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
        if (!fresh)
            throw MemoryException();
        std::memcpy(fresh, text, static_cast<size_t>(n));
        std::free(m_data);
        m_data = fresh;
        m_capacity = n;
    } else {
        std::memmove(m_data, text, static_cast<size_t>(n));
    }
    m_length = n;
    m_data[n] = 0;
}

void String::reserve(int capacity) {
    if (capacity < m_length)
        capacity = m_length;
    if (capacity < 0 || capacity > INT_MAX - 1)
        throw MemoryException();
    char* fresh = static_cast<char*>(std::malloc(static_cast<size_t>(capacity) + 1));
    if (!fresh)
        throw MemoryException();
    if (m_data)
        std::memcpy(fresh, m_data, static_cast<size_t>(m_length) + 1);
    else
        fresh[0] = 0;
    std::free(m_data);
    m_data = fresh;
    m_capacity = capacity;
}

String& String::append(const char* text, int length) {
    int n = textLength(text, length);
    if (n == 0)
        return *this;
    int64_t newLength = static_cast<int64_t>(m_length) + n;
    if (newLength > m_capacity || !m_data) {
        // text may alias our buffer; remember its offset across the reallocation.
        bool inside = pointsInto(text, m_data, static_cast<size_t>(m_capacity) + 1);
        std::ptrdiff_t offset = inside ? text - m_data : 0;
        growFor(newLength, true);
        if (inside)
            text = m_data + offset;
    }
    std::memmove(m_data + m_length, text, static_cast<size_t>(n));
    m_length = static_cast<int>(newLength);
    m_data[m_length] = 0;
    return *this;
}

String& String::append(const String& other, int count) {
    int n = other.m_length;
    if (count >= 0 && count < n)
        n = count;
    return append(other.m_data, n);
}

String& String::append(char c) { return append(&c, 1); }

String& String::prepend(char c) {
    growFor(static_cast<int64_t>(m_length) + 1, true);
    std::memmove(m_data + 1, m_data, static_cast<size_t>(m_length) + 1);
    m_data[0] = c;
    ++m_length;
    return *this;
}

void String::resize(int length) {
    if (length == m_length)
        return;
    if (length <= 0) {
        clear();
        return;
    }
    if (length < m_length) {
        m_length = length;
        m_data[length] = 0;
        return;
    }
    growFor(length, false);
    std::memset(m_data + m_length, ' ', static_cast<size_t>(length - m_length));
    m_length = length;
    m_data[length] = 0;
}

void String::remove(int pos, int count) {
    if (m_length == 0 || pos < 0 || pos >= m_length)
        return;
    if (count < 0 || static_cast<int64_t>(pos) + count >= m_length) {
        m_length = pos;
        m_data[pos] = 0;
        return;
    }
    std::memmove(m_data + pos, m_data + pos + count, static_cast<size_t>(m_length - pos - count) + 1);
    m_length -= count;
}

void String::replaceAll(const char* from, const char* to) {
    if (!from || !*from || m_length == 0)
        return;
    size_t fromLength = std::strlen(from);
    int hit = findText(m_data, m_length, from, fromLength, 0);
    if (hit < 0)
        return;
    String replacement(to); // to (and from) may point into this string
    String result;
    int pos = 0;
    while (hit >= 0) {
        result.append(m_data + pos, hit - pos);
        result.append(replacement);
        pos = hit + static_cast<int>(fromLength);
        hit = findText(m_data, m_length, from, fromLength, pos);
    }
    result.append(m_data + pos, m_length - pos);
    if (result.m_length > m_capacity)
        growFor(result.m_length, true);
    assign(result.m_data, result.m_length);
}

void String::clear() {
    m_length = 0;
    if (m_data)
        m_data[0] = 0;
}

String& String::toUpper() {
    for (int i = 0; i < m_length; ++i)
        if (m_data[i] >= 'a' && m_data[i] <= 'z')
            m_data[i] = static_cast<char>(m_data[i] - 'a' + 'A');
    return *this;
}

String& String::toLower() {
    for (int i = 0; i < m_length; ++i)
        if (m_data[i] >= 'A' && m_data[i] <= 'Z')
            m_data[i] = static_cast<char>(m_data[i] - 'A' + 'a');
    return *this;
}

namespace {
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
} // namespace

String& String::trimLeft() {
    int i = 0;
    while (i < m_length && isBlank(m_data[i]))
        ++i;
    if (i > 0)
        remove(0, i);
    return *this;
}

String& String::trimRight() {
    int n = m_length;
    while (n > 0 && isBlank(m_data[n - 1]))
        --n;
    if (n < m_length) {
        m_length = n;
        m_data[n] = 0;
    }
    return *this;
}

String& String::trim() {
    trimRight();
    return trimLeft();
}

int String::indexOf(const char* text, int from) const {
    if (!text || !*text || m_length == 0 || from >= m_length)
        return -1;
    return findText(m_data, m_length, text, std::strlen(text), from < 0 ? 0 : from);
}

int String::indexOf(char c, int from) const {
    if (from < 0)
        from = 0;
    for (int i = from; i < m_length; ++i)
        if (m_data[i] == c)
            return i;
    return -1;
}

int String::lastIndexOf(char c) const {
    for (int i = m_length - 1; i >= 0; --i)
        if (m_data[i] == c)
            return i;
    return -1;
}

int String::indexOfAny(const char* set, int from) const {
    if (!set || !*set)
        return -1;
    if (from < 0)
        from = 0;
    for (int i = from; i < m_length; ++i)
        if (m_data[i] && std::strchr(set, m_data[i]))
            return i;
    return -1;
}

bool String::startsWith(const char* text) const { return !text || startsWith(text, std::strlen(text)); }

bool String::startsWith(const String& text) const {
    return startsWith(text.m_data, static_cast<size_t>(text.m_length));
}

bool String::startsWith(const char* text, size_t n) const {
    return n == 0 || (n <= static_cast<size_t>(m_length) && std::memcmp(m_data, text, n) == 0);
}

bool String::endsWith(const char* text) const { return !text || endsWith(text, std::strlen(text)); }

bool String::endsWith(const String& text) const { return endsWith(text.m_data, static_cast<size_t>(text.m_length)); }

bool String::endsWith(const char* text, size_t n) const {
    return n == 0 || (n <= static_cast<size_t>(m_length) && std::memcmp(m_data + m_length - n, text, n) == 0);
}

bool String::operator==(const String& other) const {
    return m_length == other.m_length &&
           (m_length == 0 || std::memcmp(m_data, other.m_data, static_cast<size_t>(m_length)) == 0);
}

bool String::operator==(const char* text) const {
    if (!text)
        return m_length == 0;
    size_t n = std::strlen(text);
    return n == static_cast<size_t>(m_length) && (n == 0 || std::memcmp(m_data, text, n) == 0);
}

bool String::operator<(const String& other) const {
    int n = m_length < other.m_length ? m_length : other.m_length;
    int c = n > 0 ? std::memcmp(m_data, other.m_data, static_cast<size_t>(n)) : 0;
    return c < 0 || (c == 0 && m_length < other.m_length);
}

String String::substring(int start, int count) const {
    if (start < 0)
        start = 0;
    if (start >= m_length)
        return String();
    int n = m_length - start;
    if (count >= 0 && count < n)
        n = count;
    return String(m_data + start, n);
}

String String::padRight(int width, char fill, bool truncate) const {
    if (m_length >= width)
        return truncate ? substring(0, width < 0 ? 0 : width) : *this;
    String out(*this);
    out.reserve(width);
    while (out.m_length < width)
        out.append(fill);
    return out;
}

String String::padLeft(int width, char fill, bool truncate) const {
    if (m_length >= width)
        return truncate ? substring(0, width < 0 ? 0 : width) : *this;
    String out;
    out.reserve(width);
    for (int i = m_length; i < width; ++i)
        out.append(fill);
    out.append(*this);
    return out;
}

void String::split(char separator, Array<String>& out, bool trim) const {
    if (pointsInto(this, out.data, static_cast<size_t>(out.capacity) * sizeof(String))) {
        String copy(*this); // out is about to overwrite this very string
        copy.split(separator, out, trim);
        return;
    }
    out.setCount(0);
    if (m_length == 0)
        return;
    int start = 0;
    for (;;) {
        int hit = indexOf(separator, start);
        String piece = substring(start, hit < 0 ? -1 : hit - start);
        if (trim)
            piece.trim();
        out.add(std::move(piece));
        if (hit < 0)
            break;
        start = hit + 1;
        if (start >= m_length) {
            out.add(String()); // a text ending in the separator gives an empty last piece
            break;
        }
    }
}

void String::parsePairs(char pairSeparator, char valueSeparator, NameValueList& out, bool trim) const {
    String text(*this); // this may be one of out's own strings
    out.setCount(0);
    if (text.isEmpty() || text[text.length() - 1] != pairSeparator)
        text.append(pairSeparator);
    int start = 0;
    while (start < text.length()) {
        int end = text.indexOf(pairSeparator, start);
        if (end < 0)
            break;
        String piece = text.substring(start, end - start);
        NameValue pair;
        int eq = piece.indexOf(valueSeparator);
        if (eq < 0) {
            pair.name = piece;
        } else {
            pair.name = piece.substring(0, eq);
            pair.value = piece.substring(eq + 1);
        }
        if (trim) {
            pair.name.trim();
            pair.value.trim();
        }
        out.add(std::move(pair));
        start = end + 1;
    }
}

String String::operator+(const char* text) const {
    String out(*this);
    out.append(text);
    return out;
}

String String::operator+(const String& other) const {
    String out(*this);
    out.append(other);
    return out;
}

String String::operator+(char c) const {
    String out(*this);
    out.append(c);
    return out;
}

String operator+(const char* left, const String& right) {
    String out(left);
    out.append(right);
    return out;
}

String operator+(char left, const String& right) {
    String out(left);
    out.append(right);
    return out;
}

namespace {
uint64_t parseDigits(const char* p, const char* end, bool allowSign, bool& negative) {
    negative = false;
    while (p < end && (static_cast<unsigned char>(*p) < 33 || static_cast<unsigned char>(*p) > 127))
        ++p;
    if (allowSign && p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    uint64_t value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        ++p;
    }
    return value;
}
} // namespace

int64_t String::toInt64() const {
    bool negative;
    uint64_t v = parseDigits(m_data, m_data + m_length, true, negative);
    return static_cast<int64_t>(negative ? (0 - v) : v);
}

uint64_t String::toUInt64() const {
    bool negative;
    return parseDigits(m_data, m_data + m_length, false, negative);
}

String String::formatted(const char* fmt, ...) {
    String out;
    va_list args;
    va_start(args, fmt);
    out.vformat(fmt, args);
    va_end(args);
    return out;
}

String& String::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vformat(fmt, args);
    va_end(args);
    return *this;
}

} // namespace velmio
