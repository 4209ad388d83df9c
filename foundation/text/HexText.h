#pragma once
// Hexadecimal digits and percent-encoded text, for the parsers that meet them (addresses in
// proxy settings, query strings, hex-coded names).
//
// Thread-safe free functions.

#include "foundation/text/String.h"

namespace velmio {

// The value of one hex digit (either case), or -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The same, with 0 for any other character (for text already known to be hex).
constexpr int hexDigitOrZero(char c) {
    int value = hexDigitValue(c);
    return value < 0 ? 0 : value;
}

// Every "%hh" (two hex digits) becomes its byte; a '%' without two hex digits after it stays
// as it is. With plusIsSpace (HTML form encoding), '+' becomes a space.
String percentDecode(const String& text, bool plusIsSpace);

} // namespace velmio
