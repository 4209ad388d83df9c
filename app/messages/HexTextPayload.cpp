#include "app/messages/HexTextPayload.h"

#include "app/messages/ModulePayload.h"
#include "foundation/text/TextHelpers.h"

namespace velmio {

QByteArray HexTextPayload::encode(const QString& text) {
    String hex = qStringToHex(text);
    return QByteArray(hex.c_str(), hex.length());
}

std::optional<QString> HexTextPayload::decode(const char* data, int length) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    return hexToQString(String(data, length));
}

} // namespace velmio
