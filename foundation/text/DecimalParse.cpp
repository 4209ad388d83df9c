#include "foundation/text/DecimalParse.h"

namespace velmio {

std::optional<int64_t> parseDecimal(const char* text, int length, int64_t min, int64_t max) {
    if (!text || length <= 0)
        return std::nullopt;
    const char* p = text;
    const char* end = text + length;
    const bool negative = *p == '-' && min < 0;
    if (negative)
        ++p;
    if (p == end)
        return std::nullopt;
    // The magnitude may reach 2^63 (INT64_MIN) when negative.
    const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
    uint64_t magnitude = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        uint64_t digit = static_cast<uint64_t>(*p - '0');
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    int64_t value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace velmio
