#include "app/messages/ChatLineMessage.h"

#include "app/messages/ModulePayload.h"
#include "app/messages/WideText.h"
#include "foundation/text/ForeignText.h"

#include <utility>

namespace velmio {

QString ChatLineMessage::prefixOf(const QString& sender, const QString& recipient) {
    QString prefix = QStringLiteral("[") + sender;
    if (!recipient.isEmpty())
        prefix += QStringLiteral(" @") + recipient;
    return prefix + QStringLiteral("] ");
}

QByteArray ChatLineMessage::encode() const {
    QString colour = colorName.left(ColorNameLength).leftJustified(ColorNameLength, QLatin1Char(' '));
    return WideText::encode(colour + QString::number(prefix.size()) + prefix + text);
}

std::optional<ChatLineMessage> ChatLineMessage::decode(const char* data, int length) {
    // The colour, a prefix length of many digits, then room for a prefix and a text of twice
    // what is kept (another client's longer prefix leaves the text whole): what is read.
    constexpr int MaxUnits = ColorNameLength + 16 + 2 * (MaxPrefixLength + MaxTextLength);
    std::optional<QString> wide = WideText::decode(data, length, MaxUnits);
    if (!wide || wide->size() < ColorNameLength)
        return std::nullopt;
    const QStringView line(*wide);
    qsizetype bracket = line.indexOf(QLatin1Char('['), ColorNameLength);
    if (bracket < 0)
        return std::nullopt;
    qsizetype prefixLength = ModulePayload::decimalOrZero(
        line.mid(ColorNameLength, bracket - ColorNameLength).toString());
    // The sender's count cannot reach past the text it came with.
    if (prefixLength < 0 || prefixLength > line.size() - bracket)
        prefixLength = prefixLength < 0 ? 0 : line.size() - bracket;
    // Colour and prefix are copied from views, no more of them than is kept; the message
    // is the decoded text itself with the front taken off (Qt moves its start, nothing is
    // copied): one allocation of the line's length for each line a flood brings.
    ChatLineMessage message;
    message.colorName = line.left(ColorNameLength).toString();
    message.prefix = ForeignText::shown(line.mid(bracket, prefixLength), MaxPrefixLength);
    const qsizetype textStart = bracket + prefixLength;
    QString text = std::move(*wide);
    text.remove(0, textStart);
    message.text = ForeignText::shown(std::move(text), MaxTextLength);
    return message;
}

} // namespace velmio
