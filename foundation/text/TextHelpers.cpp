#include "foundation/text/TextHelpers.h"

#include "foundation/text/HexText.h"

#include <QByteArray>
#include <QDir>

namespace velmio {

namespace {

const char upperDigits[] = "0123456789ABCDEF";

} // namespace

String qStringToHex(const QString& text) {
    String out;
    if (text.size() > (INT32_MAX - 1) / 4)
        throw MemoryException();
    out.resize(static_cast<int>(text.size() * 4));
    char* o = out.data();
    for (QChar c : text) {
        char16_t unit = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            *o++ = upperDigits[(unit >> shift) & 15];
    }
    return out;
}

QString hexToQString(const String& hex) {
    int groups = hex.length() / 4;
    QString out;
    out.reserve(groups);
    const char* p = hex.c_str();
    for (int i = 0; i < groups; ++i, p += 4) {
        int unit = hexDigitOrZero(p[0]) << 12 | hexDigitOrZero(p[1]) << 8 | hexDigitOrZero(p[2]) << 4 |
                   hexDigitOrZero(p[3]);
        out.append(QChar(static_cast<char16_t>(unit)));
    }
    return out;
}

String toLocalString(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > INT32_MAX - 1)
        throw MemoryException();
    return String(bytes.constData(), static_cast<int>(bytes.size()));
}

QString removeDashes(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('-'));
    return out;
}

QString percentEncodeUtf8(const QString& text) {
    QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out.append(QLatin1Char(static_cast<char>(c)));
        } else {
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(upperDigits[c >> 4]));
            out.append(QLatin1Char(upperDigits[c & 15]));
        }
    }
    return out;
}

SizeParts splitSize(uint64_t bytes) {
    SizeParts parts;
    parts.whole = bytes;
    while (parts.unit < 3 && parts.whole > 1000) {
        parts.fraction = static_cast<unsigned>(parts.whole % 1000);
        parts.whole /= 1000;
        ++parts.unit;
    }
    return parts;
}

String formatSize(uint64_t bytes, bool perSecond) {
    static const char* const units[] = {"bytes", "KB", "MB", "GB"};
    const SizeParts parts = splitSize(bytes);
    uint64_t value = parts.whole;
    const unsigned fraction = parts.fraction;
    const int unit = parts.unit;
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    String out;
    while (n > 0)
        out.append(digits[--n]);
    out.append('.');
    out.append(static_cast<char>('0' + fraction / 100));
    out.append(static_cast<char>('0' + fraction / 10 % 10));
    out.append(static_cast<char>('0' + fraction % 10));
    out.append(' ');
    out.append(units[unit]);
    if (perSecond)
        out.append("/sec");
    return out;
}

QString homeDirectoryPath() { return QDir::homePath(); }

QString userNameFromHomeDir() { return QDir(homeDirectoryPath()).dirName(); }

} // namespace velmio
