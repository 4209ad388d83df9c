#pragma once
// ChatLineMessage: the chat line ('='): as wide text, the sender's colour name (exactly 7
// characters, "#" and six hexadecimal digits), the decimal length N of the line prefix,
// the prefix of N characters (it begins with "["), then the message text. The explicit
// length lets a prefix hold "]" or "@".
//
// A plain value; any thread.

#include "app/messages/ScreenNameMessage.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmio {

struct ChatLineMessage {
    static constexpr int ColorNameLength = 7;
    // The longest line a user may type, and the longest prefix this client writes
    // ("[name @recipient] "): a received line is cut to them.
    static constexpr int MaxTextLength = 2000;
    static constexpr int MaxPrefixLength = 2 * ScreenNameMessage::MaxNameLength + 5;
    // The largest payload received: twice a kept line in wide text (colour, a ten-digit
    // prefix length, prefix and message), so a line a little longer than the pane keeps is
    // cut; a longer one is dropped unread.
    static constexpr int MaxPayloadLength = 2 * (2 * (ColorNameLength + 10 + MaxPrefixLength + MaxTextLength) + 2);
    // The most received lines the chat pane shows in each ShownIntervalMs: of a faster
    // sender only that many are shown (and decoded).
    static constexpr int ShownLines = 10;
    static constexpr int ShownIntervalMs = 100;

    QString colorName;
    QString prefix;
    QString text;

    // The prefix this client writes before its own lines: "[sender] " to everybody,
    // "[sender @recipient] " to one participant (an empty recipient: to everybody). The chat
    // pane shows the same prefix for the lines it sends.
    static QString prefixOf(const QString& sender, const QString& recipient = QString());

    // A colour name of another length is cut or padded with blanks to seven characters.
    QByteArray encode() const;
    // The first seven characters are the colour; N is read from there up to the first "["
    // (a malformed N reads as 0); the prefix is the N characters from that "[", cut at the
    // end of the text; the rest is the message. Nothing when the text is shorter than the
    // colour name or holds no "[" after it. What another participant wrote is kept as it may
    // be shown: prefix and message cut to MaxPrefixLength and MaxTextLength, without
    // bidirectional control characters (ForeignText); only that much of the payload is read.
    static std::optional<ChatLineMessage> decode(const char* data, int length);
};

} // namespace velmio
