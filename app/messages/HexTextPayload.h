#pragma once
// HexTextPayload: the clipboard (20) and URL push ('<') payloads: every UTF-16 unit of the
// text as four upper-case hexadecimal digits, 8-bit, without terminator.
//
// The codec of those kinds (ModuleKind): the value is the text. Pure functions; any thread.

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmio {

struct HexTextPayload {
    using Value = QString;

    static QByteArray encode(const QString& text);
    // Groups of four digits of either case (other characters count as 0); a trailing group of
    // fewer than four is dropped. Nothing for a payload beyond ModulePayload::MaxLength.
    static std::optional<QString> decode(const char* data, int length);
};

} // namespace velmio
