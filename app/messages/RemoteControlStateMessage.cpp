#include "app/messages/RemoteControlStateMessage.h"

#include "app/messages/ModulePayload.h"
#include "app/messages/WideText.h"

#include <QStringList>

namespace velmio {

QByteArray RemoteControlStateMessage::encode() const {
    return WideText::encode(QStringLiteral("%1;%2;%3")
                                .arg(viewerId)
                                .arg(started ? QStringLiteral("start") : QStringLiteral("stop"))
                                .arg(systemCode));
}

std::optional<RemoteControlStateMessage> RemoteControlStateMessage::decode(const char* data, int length) {
    std::optional<QString> text = WideText::decode(data, length);
    if (!text)
        return std::nullopt;
    QStringList fields = text->split(QLatin1Char(';'));
    if (fields.size() < 2)
        return std::nullopt;
    RemoteControlStateMessage message;
    message.viewerId = ModulePayload::decimalOrZero(fields[0]);
    message.started = fields[1] == QLatin1String("start");
    message.systemCode = fields.size() > 2 ? fields[2] : QString();
    return message;
}

} // namespace velmio
