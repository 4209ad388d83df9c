#pragma once
// Small conversions between Qt's QString and the library's 8-bit String, and formatting
// helpers. All functions are thread-safe and return values owned by the caller.

#include "foundation/text/String.h"

#include <QString>

#include <cstdint>

namespace velmio {

// The hexadecimal UTF-16 form used to carry names through the web services: four
// upper-case digits per UTF-16 code unit, most significant first ("A" is "0041").
String qStringToHex(const QString& text);
// The inverse: each group of four characters read as hexadecimal digits of either case
// (other characters count as 0). A trailing group of fewer than four is dropped.
QString hexToQString(const String& hex);

// The text as 8-bit bytes in the local code page, UTF-8 on this system.
String toLocalString(const QString& text);

// Every "-" removed (session ids typed as 123-456-789).
QString removeDashes(const QString& text);

// The UTF-8 bytes percent-encoded with upper-case digits; letters, digits, "-", ".", "_"
// and "~" are kept (mail links).
QString percentEncodeUtf8(const QString& text);

// Transfer sizes: units step by 1000 while the value is above 1000 (bytes, KB, MB, GB),
// shown as "<value>.<3-digit remainder of the last step> <unit>", "/sec" appended when
// perSecond. 1000 gives "1000.000 bytes", 1001 "1.001 KB", 2500000 "2.500 MB". This is the
// form logs and messages carry; a size shown to the user takes its parts (splitSize) and
// writes them in the user's language.
String formatSize(uint64_t bytes, bool perSecond = false);
// formatSize's steps: the value in its unit, the remainder of the last step (0..999) and
// the unit (0 bytes, 1 KB, 2 MB, 3 GB).
struct SizeParts {
    uint64_t whole = 0;
    unsigned fraction = 0;
    int unit = 0;
};
SizeParts splitSize(uint64_t bytes);
inline String formatByteSize(uint64_t bytes, bool perSecond = false) { return formatSize(bytes, perSecond); }

// The absolute path of the user's home directory ($HOME, else the root).
QString homeDirectoryPath();
// The name of the home directory's last path element (usually the user's login name).
QString userNameFromHomeDir();

} // namespace velmio
