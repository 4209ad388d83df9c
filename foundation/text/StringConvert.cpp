// Free conversions between numbers, truth values and text.

#include "foundation/text/String.h"

#include "foundation/text/HexText.h"

#include <cmath>
#include <cstdio>

namespace velmio {

namespace {

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

unsigned validRadix(int radix) { return radix >= 2 && radix <= 36 ? static_cast<unsigned>(radix) : 10; }

void appendDigits(String& out, uint64_t value, unsigned radix) {
    char buffer[64];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = kDigits[value % radix];
        value /= radix;
    } while (value != 0);
    out.append(p, static_cast<int>(end - p));
}

// Integer part of a finite, non-negative, integral double in decimal.
void appendIntegerPart(String& out, double integral) {
    if (integral < 9223372036854775808.0) { // 2^63
        appendDigits(out, static_cast<uint64_t>(integral), 10);
        return;
    }
    char buffer[320]; // DBL_MAX has 309 digits
    int n = std::snprintf(buffer, sizeof buffer, "%.0f", integral);
    if (n > 0)
        out.append(buffer, n < static_cast<int>(sizeof buffer) ? n : static_cast<int>(sizeof buffer) - 1);
}

} // namespace

String int64ToString(int64_t value, int radix) {
    String out;
    if (value < 0) {
        out.append('-');
        appendDigits(out, 0 - static_cast<uint64_t>(value), validRadix(radix));
    } else {
        appendDigits(out, static_cast<uint64_t>(value), validRadix(radix));
    }
    return out;
}

String intToString(int value, int radix) { return int64ToString(value, radix); }

String uint64ToString(uint64_t value, int radix) {
    String out;
    appendDigits(out, value, validRadix(radix));
    return out;
}

// Fixed notation: the integer part truncated toward zero, ".", then `precision` fraction
// digits, truncated. Without a precision (below 0) six digits are taken and trailing zeros
// dropped; the point always stays ("2." for 2.0).
String doubleToString(double value, int precision) {
    String out;
    if (std::isnan(value))
        return String("nan");
    if (std::isinf(value))
        return String(value < 0 ? "-inf" : "inf");
    bool trimZeros = precision < 0;
    int64_t digits = trimZeros ? 6 : precision;
    double magnitude = std::fabs(value);
    double integral = std::trunc(magnitude);
    double fraction = magnitude - integral; // exact

    if (value < 0)
        out.append('-');
    appendIntegerPart(out, integral);
    out.append('.');
    int point = out.length();
    if (digits > INT_MAX - 1 - point)
        throw MemoryException();

    // A double carries at most 17 significant decimal digits: later fraction digits are 0.
    constexpr int kMaxScaled = 17;
    int scaled = digits < kMaxScaled ? static_cast<int>(digits) : kMaxScaled;
    if (scaled > 0) {
        uint64_t limit = 1;
        for (int i = 0; i < scaled; ++i)
            limit *= 10;
        double product = std::floor(fraction * static_cast<double>(limit));
        uint64_t f = static_cast<uint64_t>(product);
        if (f >= limit)
            f = limit - 1;
        char buffer[24];
        char* end = buffer + sizeof buffer;
        char* p = end;
        for (int i = 0; i < scaled; ++i) { // zero-padded on the left
            *--p = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        out.append(p, scaled);
    }
    for (int64_t i = scaled; i < digits; ++i)
        out.append('0');

    if (trimZeros) {
        int n = out.length();
        while (n > point && out[n - 1] == '0')
            --n;
        out.resize(n);
    }
    return out;
}

String boolToString(bool value) { return String(value ? "yes" : "no"); }

bool parseBool(const String& text) {
    String lower(text);
    lower.toLower();
    return lower == "yes" || lower == "true" || lower == "1";
}

int parseInt(const String& text) {
    return static_cast<int>(text.toInt64()); // wraps like the 64-bit parser
}

String byteToHex(int value) {
    char text[2] = {kDigits[(value >> 4) & 0xf], kDigits[value & 0xf]};
    return String(text, 2);
}

int hexToByte(const String& text) {
    if (text.length() < 2)
        return 0;
    return hexDigitOrZero(text[0]) * 16 + hexDigitOrZero(text[1]);
}

String percentEncodeByte(int value) {
    static const char upper[] = "0123456789ABCDEF";
    char text[3] = {'%', upper[(value >> 4) & 0xf], upper[value & 0xf]};
    return String(text, 3);
}

} // namespace velmio
