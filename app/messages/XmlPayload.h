#pragma once
// XmlPayload: the payloads that carry XML (watch requests 2 and 3, session settings 21,
// settings change 22): the compact text of an XmlNode (leaf children as attributes, short
// empty tags), 8-bit, without terminator.
//
// The codec of those kinds (ModuleKind): the value is the element tree. Pure functions; any
// thread.

#include "foundation/xml/XmlNode.h"

#include <QByteArray>

#include <optional>

namespace velmio {

struct XmlPayload {
    using Value = XmlNode;

    static QByteArray encode(const XmlNode& node);
    // Parses the payload (up to its end or a first zero byte) into out. False for an empty
    // payload, one beyond ModulePayload::MaxLength, or text the parser refuses.
    static bool decode(const char* data, int length, XmlNode& out);
    // The same as a value: nothing where the form above answers false.
    static std::optional<XmlNode> decode(const char* data, int length);
    // The picture quality a watch request asks for: the child "screen_colors" as a decimal number
    // from 0 to 255; nothing when absent or malformed.
    static std::optional<int> screenColors(const XmlNode& request);
};

} // namespace velmio
