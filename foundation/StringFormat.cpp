#include "foundation/String.h"

#include <cstdio>

namespace velmio {

// Placeholder engine: formats through the C library until the own engine replaces it.
String& String::vformat(const char* fmt, va_list args) {
    clear();
    if (!fmt || !*fmt)
        return *this;
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return *this;
    growFor(n, false);
    std::vsnprintf(m_data, static_cast<size_t>(n) + 1, fmt, args);
    m_length = n;
    return *this;
}

} // namespace velmio
