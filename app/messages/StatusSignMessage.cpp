#include "app/messages/StatusSignMessage.h"

#include "app/messages/ModulePayload.h"
#include "app/messages/WideText.h"

namespace velmio {

QByteArray StatusSignMessage::encode() const {
    return WideText::encode(QStringLiteral("%1;%2;%3").arg(participantId).arg(status).arg(notify ? 1 : 0));
}

std::optional<StatusSignMessage> StatusSignMessage::decode(const char* data, int length) {
    std::optional<QString> text = WideText::decode(data, length);
    if (!text)
        return std::nullopt;
    qsizetype last = text->lastIndexOf(QLatin1Char(';'));
    if (last < 0)
        return std::nullopt;
    StatusSignMessage message;
    message.notify = text->mid(last + 1, 1) == QLatin1String("1");
    QString rest = text->left(last);
    qsizetype first = rest.indexOf(QLatin1Char(';'));
    message.participantId = ModulePayload::decimalOrZero(first < 0 ? rest : rest.left(first));
    message.status = first < 0 ? 0 : ModulePayload::decimalOrZero(rest.mid(first + 1));
    return message;
}

} // namespace velmio
