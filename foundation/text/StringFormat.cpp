// The library's own printf-style engine behind String::format and String::vformat.
//
// A directive is "%", flags, width, precision, length modifier, conversion:
//   flags      "-" left-justify; "0" pad numbers with zeros after the sign (ignored with "-",
//              and for integers with a precision); "+" sign on non-negative signed numbers;
//              " " a space there when "+" is absent; "#" and "'" are accepted and ignored.
//   width      digits or "*" (an int argument; negative means no width).
//   precision  "." then digits or "*" (negative means none); "." alone means none.
//   length     hh and h (an int argument, not narrowed), l (long), ll and L (long long),
//              z and Z (size_t, never sign-extended), j (intmax_t), t (ptrdiff_t);
//              L before a floating conversion reads a long double.
//   d i        signed decimal; the precision is the minimum number of digits.
//   u o x X    unsigned decimal, octal, hexadecimal; never a prefix.
//   c          the low byte of the argument. s: a C string (null: no text), cut to the
//              precision; %ls consumes its wide string and writes nothing at all.
//   p          the pointer in lower-case hexadecimal without prefix.
//   n          refused: the pointer is consumed and nothing is stored through it.
//   a A e E f F g G   fixed notation through doubleToString (truncated, not rounded);
//              upper-case conversions upper-case the text.
// "%%" writes "%"; any other conversion character copies the directive literally up to and
// including it; a format ending inside a directive copies the directive's text and stops.

#include "foundation/text/String.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace velmio {

namespace {

enum class Length { None, Char, Short, Long, LongLong, Size, IntMax, PtrDiff, LongDouble };

struct Directive {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = -1;     // -1: none
    int precision = -1; // -1: none
    Length length = Length::None;
};

// va_list is an array type on some ABIs; wrapping it keeps va_arg working through calls.
struct Args {
    va_list list;
};

void appendRepeated(String& out, char c, int64_t n) {
    char chunk[64];
    std::memset(chunk, c, sizeof chunk);
    while (n > 0) {
        int step = n < static_cast<int64_t>(sizeof chunk) ? static_cast<int>(n) : static_cast<int>(sizeof chunk);
        out.append(chunk, step);
        n -= step;
    }
}

// Writes sign, leading zeros and body, padded to the directive's width. zeroPad says whether
// the "0" flag applies to this conversion.
void appendField(String& out, const Directive& d, const char* sign, const char* body, int64_t bodyLength,
                 int64_t leadingZeros, bool zeroPad) {
    int64_t signLength = static_cast<int64_t>(std::strlen(sign));
    int64_t core = signLength + leadingZeros + bodyLength;
    int64_t pad = d.width > core ? d.width - core : 0;
    if (out.length() + core + pad > INT_MAX - 1)
        throw MemoryException(); // before any of it is allocated
    if (d.left) {
        out.append(sign);
        appendRepeated(out, '0', leadingZeros);
        out.append(body, static_cast<int>(bodyLength));
        appendRepeated(out, ' ', pad);
    } else if (zeroPad && d.zero) {
        out.append(sign);
        appendRepeated(out, '0', pad + leadingZeros);
        out.append(body, static_cast<int>(bodyLength));
    } else {
        appendRepeated(out, ' ', pad);
        out.append(sign);
        appendRepeated(out, '0', leadingZeros);
        out.append(body, static_cast<int>(bodyLength));
    }
}

// Digits of value in the given radix into the end of buffer; returns the first digit.
char* digitsOf(uint64_t value, unsigned radix, bool upper, char* end) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char* p = end;
    do {
        *--p = digits[value % radix];
        value /= radix;
    } while (value != 0);
    return p;
}

void appendInteger(String& out, const Directive& d, uint64_t magnitude, bool negative, bool isSigned, unsigned radix,
                   bool upper) {
    char buffer[72];
    char* end = buffer + sizeof buffer;
    char* first = digitsOf(magnitude, radix, upper, end);
    int64_t length = end - first;
    if (d.precision == 0 && magnitude == 0)
        length = 0; // C convention: no digits for zero at precision 0
    int64_t zeros = d.precision > length ? d.precision - length : 0;
    const char* sign = "";
    if (negative)
        sign = "-";
    else if (isSigned && d.plus)
        sign = "+";
    else if (isSigned && d.space)
        sign = " ";
    appendField(out, d, sign, end - length, length, zeros, d.precision < 0);
}

int64_t signedArgument(Args& args, Length length, bool& isUnsigned) {
    isUnsigned = false;
    switch (length) {
    case Length::Long:
        return va_arg(args.list, long);
    case Length::LongLong:
    case Length::LongDouble:
        return va_arg(args.list, long long);
    case Length::IntMax:
        return va_arg(args.list, intmax_t);
    case Length::PtrDiff:
        return va_arg(args.list, ptrdiff_t);
    case Length::Size:
        isUnsigned = true; // a size is never sign-extended
        return static_cast<int64_t>(va_arg(args.list, size_t));
    default:
        return va_arg(args.list, int);
    }
}

uint64_t unsignedArgument(Args& args, Length length) {
    switch (length) {
    case Length::Long:
        return va_arg(args.list, unsigned long);
    case Length::LongLong:
    case Length::LongDouble:
        return va_arg(args.list, unsigned long long);
    case Length::IntMax:
        return va_arg(args.list, uintmax_t);
    case Length::PtrDiff:
        return static_cast<uint64_t>(va_arg(args.list, ptrdiff_t));
    case Length::Size:
        return va_arg(args.list, size_t);
    default:
        return va_arg(args.list, unsigned);
    }
}

// Reads decimal digits, saturating at INT_MAX.
int readNumber(const char*& p) {
    int64_t n = 0;
    while (*p >= '0' && *p <= '9') {
        n = n * 10 + (*p - '0');
        if (n > INT_MAX)
            n = INT_MAX;
        ++p;
    }
    return static_cast<int>(n);
}

void formatInto(String& out, const char* fmt, Args& args) {
    const char* p = fmt;
    while (*p) {
        if (*p != '%') {
            const char* next = std::strchr(p, '%');
            int64_t n = next ? next - p : static_cast<int64_t>(std::strlen(p));
            if (n > INT_MAX)
                throw MemoryException();
            out.append(p, static_cast<int>(n));
            p += n;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out.append('%');
            ++p;
            continue;
        }
        Directive d;
        for (;; ++p) {
            if (*p == '-')
                d.left = true;
            else if (*p == '0')
                d.zero = true;
            else if (*p == '+')
                d.plus = true;
            else if (*p == ' ')
                d.space = true;
            else if (*p != '#' && *p != '\'')
                break;
        }
        if (*p == '*') {
            int w = va_arg(args.list, int);
            d.width = w < 0 ? -1 : w;
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            d.width = readNumber(p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                int precision = va_arg(args.list, int);
                d.precision = precision < 0 ? -1 : precision;
                ++p;
            } else if (*p >= '0' && *p <= '9') {
                d.precision = readNumber(p);
            }
        }
        switch (*p) {
        case 'h':
            ++p;
            d.length = Length::Short;
            if (*p == 'h') {
                ++p;
                d.length = Length::Char;
            }
            break;
        case 'l':
            ++p;
            d.length = Length::Long;
            if (*p == 'l') {
                ++p;
                d.length = Length::LongLong;
            }
            break;
        case 'z':
        case 'Z':
            ++p;
            d.length = Length::Size;
            break;
        case 'j':
            ++p;
            d.length = Length::IntMax;
            break;
        case 't':
            ++p;
            d.length = Length::PtrDiff;
            break;
        case 'L':
            ++p;
            d.length = Length::LongDouble;
            break;
        default:
            break;
        }
        if (!*p) {
            out.append(start, static_cast<int>(p - start)); // the format ends inside a directive
            break;
        }
        char conversion = *p++;
        switch (conversion) {
        case 'd':
        case 'i': {
            bool isUnsigned;
            int64_t value = signedArgument(args, d.length, isUnsigned);
            bool negative = !isUnsigned && value < 0;
            uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
            appendInteger(out, d, magnitude, negative, true, 10, false);
            break;
        }
        case 'u':
            appendInteger(out, d, unsignedArgument(args, d.length), false, false, 10, false);
            break;
        case 'o':
            appendInteger(out, d, unsignedArgument(args, d.length), false, false, 8, false);
            break;
        case 'x':
        case 'X':
            appendInteger(out, d, unsignedArgument(args, d.length), false, false, 16, conversion == 'X');
            break;
        case 'p':
            appendInteger(out, d, reinterpret_cast<std::uintptr_t>(va_arg(args.list, void*)), false, false, 16, false);
            break;
        case 'c': {
            char c = static_cast<char>(d.length == Length::Long ? va_arg(args.list, unsigned) : va_arg(args.list, int));
            appendField(out, d, "", &c, 1, 0, false);
            break;
        }
        case 's': {
            if (d.length == Length::Long) {
                (void)va_arg(args.list, const wchar_t*); // wide text is not written
                break;
            }
            const char* text = va_arg(args.list, const char*);
            size_t n = 0;
            if (text)
                n = d.precision >= 0 ? strnlen(text, static_cast<size_t>(d.precision)) : std::strlen(text);
            if (n > INT_MAX)
                throw MemoryException();
            appendField(out, d, "", text ? text : "", static_cast<int64_t>(n), 0, false);
            break;
        }
        case 'n':
            // Storing through a pointer taken from the arguments is refused.
            (void)va_arg(args.list, void*);
            break;
        case 'a':
        case 'A':
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G': {
            double value = d.length == Length::LongDouble ? static_cast<double>(va_arg(args.list, long double))
                                                          : va_arg(args.list, double);
            String text = doubleToString(value, d.precision);
            if (conversion >= 'A' && conversion <= 'Z')
                text.toUpper();
            const char* body = text.c_str();
            const char* sign = "";
            if (*body == '-') {
                sign = "-";
                ++body;
            } else if (d.plus) {
                sign = "+";
            } else if (d.space) {
                sign = " ";
            }
            int64_t bodyLength = text.length() - (body - text.c_str());
            appendField(out, d, sign, body, bodyLength, 0, std::isfinite(value));
            break;
        }
        default:
            out.append(start, static_cast<int>(p - start)); // unknown: copied as written
            break;
        }
    }
}

} // namespace

String& String::vformat(const char* fmt, va_list args) {
    if (!fmt || !*fmt) {
        clear();
        return *this;
    }
    // Built aside: an argument (or the format) may point into this string's own buffer.
    String out;
    size_t fmtLength = std::strlen(fmt);
    out.reserve(fmtLength > INT_MAX - 1 ? INT_MAX - 1 : static_cast<int>(fmtLength));
    Args copy;
    va_copy(copy.list, args);
    try {
        formatInto(out, fmt, copy);
    } catch (...) {
        va_end(copy.list);
        throw;
    }
    va_end(copy.list);
    if (m_data)
        assign(out.m_data, out.m_length); // keeps the buffer when the text fits
    else
        *this = std::move(out);
    return *this;
}

} // namespace velmio
