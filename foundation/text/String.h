#pragma once
// String: the foundation library's growable 8-bit string with value semantics.
//
// Text is bytes: comparisons, case changes and trimming work on byte values; case changes
// touch ASCII letters only. A default String owns no buffer; whenever it owns one, the byte
// after the last character is 0. Copies own their buffer (no sharing). Assignments allocate
// exactly the length needed; appends double the capacity. Sizes are computed in 64 bits: a
// string that would exceed INT_MAX bytes, or an allocation that fails, throws
// MemoryException and leaves the string as it was. Every operation accepts text that points
// into the string itself (s.append(s), s = s.c_str() + 1, s.replaceAll("a", s.c_str())).
// Not thread-safe: one String is used by one thread at a time.

#include "foundation/base/Array.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace velmio {

class String;
struct NameValue;
using NameValueList = Array<NameValue>;

class String {
public:
    String() = default;
    String(const char* text, int length = -1); // length < 0: up to the terminator
    String(const String& other);
    String(String&& other) noexcept;
    explicit String(char c);
    ~String();

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text); // null empties
    String& operator=(char c);
    void assign(const char* text, int length = -1); // null or empty text empties

    // Byte access. c_str never returns null.
    const char* c_str() const { return m_data ? m_data : ""; }
    const char* data() const { return m_data; }
    char* data() { return m_data; }
    int length() const { return m_length; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_length == 0; }
    char operator[](int i) const { return m_data[i]; }
    char& operator[](int i) { return m_data[i]; }

    // Editing in place.
    String& append(const char* text, int length = -1);
    String& append(const String& other, int count = -1);
    String& append(char c);
    String& prepend(char c);
    void reserve(int capacity);                        // exactly this capacity (never below the length)
    void resize(int length);                           // longer: padded with spaces
    void remove(int pos, int count);                   // count < 0 or past the end: truncate at pos
    void replaceAll(const char* from, const char* to); // to null: delete the occurrences
    void clear();                                      // keeps the buffer
    String& toUpper();
    String& toLower();
    String& trim();
    String& trimLeft();
    String& trimRight();

    // printf-style formatting by the library's own engine; replaces the contents (a null or
    // empty format empties the string). The directives are described in StringFormat.cpp;
    // they differ from the C library's in places: floating numbers are always fixed and
    // truncated, a null %s writes nothing, %p has no prefix, %n stores nothing.
    String& format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    String& vformat(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    static String formatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // Queries.
    int indexOf(const char* text, int from = 0) const;
    int indexOf(char c, int from = 0) const;
    int lastIndexOf(char c) const;
    int indexOfAny(const char* set, int from = 0) const;
    bool startsWith(const char* text) const; // null or empty always matches
    bool startsWith(const String& text) const;
    bool endsWith(const char* text) const;
    bool endsWith(const String& text) const;
    bool operator==(const String& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const String& other) const { return !(*this == other); }
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator<(const String& other) const;

    String substring(int start, int count = -1) const;
    String padRight(int width, char fill = ' ', bool truncate = false) const;
    String padLeft(int width, char fill = ' ', bool truncate = false) const;
    // Empties out, then adds every piece between separators, the piece after the last one
    // included ("a,b," gives "a", "b", ""; an empty string gives nothing).
    void split(char separator, Array<String>& out, bool trim = false) const;
    // Empties out, then adds one name/value pair per piece between pair separators; the
    // value is what follows the piece's first value separator (none: an empty value).
    void parsePairs(char pairSeparator, char valueSeparator, NameValueList& out, bool trim = false) const;

    String operator+(const char* text) const;
    String operator+(const String& other) const;
    String operator+(char c) const;
    String& operator+=(const char* text) { return append(text); }
    String& operator+=(const String& other) { return append(other); }
    String& operator+=(char c) { return append(c); }

    // Decimal number at the start of the text (leading bytes below 33 and above 127 skipped,
    // optional sign); 0 when there are no digits; overflow wraps.
    int64_t toInt64() const;
    uint64_t toUInt64() const;

private:
    void growFor(int64_t newLength, bool doubling);
    bool startsWith(const char* text, size_t n) const;
    bool endsWith(const char* text, size_t n) const;

    char* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
};

String operator+(const char* left, const String& right);
String operator+(char left, const String& right);

struct NameValue {
    String name;
    String value;
};

// Conversions. A radix outside 2..36 counts as 10; digits above 9 are lower-case letters.
String int64ToString(int64_t value, int radix = 10);
String intToString(int value, int radix = 10);
String uint64ToString(uint64_t value, int radix = 10);
// Fixed notation: integer part truncated toward zero, ".", then `precision` fraction digits
// truncated (not rounded). precision < 0: six digits with trailing zeros dropped, the point
// kept (2.0 gives "2."). Not-a-number and infinities give "nan", "inf" and "-inf".
String doubleToString(double value, int precision = -1);
String boolToString(bool value);     // "yes" / "no"
bool parseBool(const String& text);  // "yes", "true", "1" in any case
int parseInt(const String& text);    // String::toInt64, cut to 32 bits
String byteToHex(int value);         // two lower-case digits of the low byte
int hexToByte(const String& text);   // first two characters, either case; a
                                     // non-hex character counts 0, fewer than two give 0
String percentEncodeByte(int value); // "%" and two upper-case digits
// Local date and time as "YYYYMMDDhhmmss" and back (implemented with the date functions).
String timestampToString(int64_t time);
int64_t parseTimestamp(const String& text);

} // namespace velmio
