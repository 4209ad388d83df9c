#include "app/messages/ScreenNameMessage.h"

#include "foundation/text/ForeignText.h"

#include "app/messages/ModulePayload.h"
#include "app/messages/WideText.h"

#include <QStringList>

namespace velmio {

QString ScreenNameMessage::boundedName(const QString& name) { return ForeignText::shown(name, MaxNameLength); }

QByteArray ScreenNameMessage::encode() const {
    return WideText::encode(QStringLiteral("%1,%2,%3").arg(participantId).arg(notify ? 1 : 0).arg(name));
}

std::optional<ScreenNameMessage> ScreenNameMessage::decode(const char* data, int length) {
    std::optional<QString> text = WideText::decode(data, length);
    if (!text)
        return std::nullopt;
    QStringList fields = text->split(QLatin1Char(','));
    if (fields.size() < 3)
        return std::nullopt;
    ScreenNameMessage message;
    message.participantId = ModulePayload::decimalOrZero(fields[0]);
    message.notify = ModulePayload::decimalOrZero(fields[1]) != 0;
    // The name is the rest of the text: a name may hold commas itself. Kept no longer than
    // a typed one.
    message.name = boundedName(text->section(QLatin1Char(','), 2));
    return message;
}

} // namespace velmio
