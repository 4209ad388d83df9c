#pragma once
// Strict reading of a decimal number that comes from the network, a file or a command
// line. Thread-safe; throws nothing.

#include "foundation/text/String.h"

#include <cstdint>
#include <optional>

namespace velmio {

// The whole text as a decimal integer from min to max, else nothing. The text is ASCII
// digits only, with one leading '-' allowed when min is negative; no '+', no spaces, no
// other characters; empty text and values beyond int64_t are refused. Leading zeros are
// allowed (a caller that bounds the text's length does so itself).
std::optional<int64_t> parseDecimal(const char* text, int length, int64_t min, int64_t max);
inline std::optional<int64_t> parseDecimal(const String& text, int64_t min, int64_t max) {
    return parseDecimal(text.c_str(), text.length(), min, max);
}

} // namespace velmio
