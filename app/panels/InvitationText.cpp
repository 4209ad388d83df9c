#include "app/panels/InvitationText.h"

#include "foundation/text/ForeignText.h"

#include <QByteArray>
#include <QCoreApplication>

namespace velmio {

//: The invitation mail's body. Keep every <token> as it stands: <app_name> is the product, <url_join_session>
//: the join link, <session_key> the session ID; the text between <pwd_line_beg> and <pwd_line_end> goes
//: when the session has no password; the line with <url_session_login> goes without a login address.
const char* const InvitationText::Template = QT_TRANSLATE_NOOP(
    "InvitationText",
    "Please click on the link below to join my <app_name> session \n\n<url_join_session>\n\nPlease enter the "
    "following session information when required: \nSession ID: <session_key>\n<pwd_line_beg>Session Password: "
    "<session_password>\n<pwd_line_end>Session Login: <url_session_login>\n");
//: The invitation mail's subject; <app_name> is the product's name.
const char* const InvitationText::SubjectTemplate = QT_TRANSLATE_NOOP("InvitationText", "Join my <app_name> session");

QString InvitationText::dashedSessionId(const QString& id) {
    QString text = id;
    text.remove(QLatin1Char('-'));
    if (text.size() >= 6)
        text.insert(6, QLatin1Char('-'));
    if (text.size() >= 3)
        text.insert(3, QLatin1Char('-'));
    return text;
}

QString InvitationText::joinLink(const QString& joinAddress, const QString& sessionId, const QString& password) {
    QString base = joinAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/?sp=") + percentEncodeUtf8(password) + QStringLiteral("&sid=") +
           percentEncodeUtf8(sessionId);
}

QString InvitationText::build(const QString& templateText, const QString& productName, const QString& sessionId,
                              const QString& password, const QString& loginAddress, const QString& joinLink) {
    static const QString begin = QStringLiteral("<pwd_line_beg>");
    static const QString end = QStringLiteral("<pwd_line_end>");
    QString key = sessionId;
    if (key.size() == 9)
        key = dashedSessionId(key);
    QString text = templateText;
    text.replace(QStringLiteral("<app_name>"), productName);
    // The ID reads left to right whatever the sentence (digits after Arabic letters would be
    // laid out as Arabic numbers, their groups from the right).
    text = ForeignText::inSentence(text, u"<session_key>", key);
    text.replace(QStringLiteral("<url_join_session>"), joinLink);
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = from < 0 ? -1 : text.indexOf(end, from + begin.size());
    if (password.isEmpty() && from >= 0 && to >= 0) {
        text.remove(from, to + end.size() - from);
    } else {
        text.remove(begin);
        text.remove(end);
    }
    text = ForeignText::inSentence(text, u"<session_id>", sessionId);
    text.replace(QStringLiteral("<session_password>"), password);
    static const QString login = QStringLiteral("<url_session_login>");
    if (loginAddress.isEmpty()) {
        // No login address anywhere: the line that would name it goes, not just the address.
        for (qsizetype at = text.indexOf(login); at >= 0; at = text.indexOf(login)) {
            const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
            const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
            text.remove(lineStart, (lineEnd < 0 ? text.size() : lineEnd + 1) - lineStart);
        }
    }
    text.replace(login, loginAddress);
    return text;
}

QString InvitationText::mailto(const QString& body, const QString& subject) {
    QString address = QStringLiteral("mailto:?body=<body>&subject=<subject>");
    address.replace(QStringLiteral("<body>"), percentEncodeUtf8(body));
    address.replace(QStringLiteral("<subject>"), percentEncodeUtf8(subject));
    return address;
}

QString InvitationText::percentEncodeUtf8(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~') {
            out += QLatin1Char(static_cast<char>(b));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QString InvitationText::shownLoginAddress(const QString& address) {
    static const QString scheme = QStringLiteral("http://");
    return address.startsWith(scheme) ? address.mid(scheme.size()) : address;
}

} // namespace velmio
