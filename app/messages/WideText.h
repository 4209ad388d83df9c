#pragma once
// WideText: the text form of most module messages: UTF-16 little-endian code units, then
// one 16-bit zero (2 x characters + 2 bytes).
//
// The codec of those kinds (ModuleKind): the value is the text. Pure functions; any thread.

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmio {

struct WideText {
    using Value = QString;

    static QByteArray encode(const QString& text);
    // The units up to the first zero unit or the end of the payload (an odd last byte is
    // ignored), at most maxUnits of them (-1: no limit). Nothing for a payload beyond
    // ModulePayload::MaxLength.
    static std::optional<QString> decode(const char* data, int length, int maxUnits = -1);
};

} // namespace velmio
