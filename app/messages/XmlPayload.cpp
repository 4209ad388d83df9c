#include "app/messages/XmlPayload.h"

#include "app/messages/ModulePayload.h"
#include "foundation/text/DecimalParse.h"

namespace velmio {

QByteArray XmlPayload::encode(const XmlNode& node) {
    String text;
    node.toCompactString(text, true);
    return QByteArray(text.c_str(), text.length());
}

bool XmlPayload::decode(const char* data, int length, XmlNode& out) {
    if (length <= 0 || !ModulePayload::isAcceptableLength(data, length))
        return false;
    return out.parse(data, length);
}

std::optional<XmlNode> XmlPayload::decode(const char* data, int length) {
    XmlNode node;
    if (!decode(data, length, node))
        return std::nullopt;
    return node;
}

std::optional<int> XmlPayload::screenColors(const XmlNode& request) {
    int index = request.indexOfChild("screen_colors");
    if (index < 0)
        return std::nullopt;
    String text(request.childAt(index).text);
    auto value = parseDecimal(text.trim(), 0, 255);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace velmio
