#include "app/core/session/FileNameJoin.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/ui/ControllerOutlets.h"

#include <algorithm>

namespace velmio {

namespace {

int hexValue(QChar c) {
    ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Two hexadecimal digits at position; -1 when there are not two.
int hexPair(const QString& text, int position) {
    if (position + 1 >= text.size())
        return -1;
    int high = hexValue(text.at(position));
    int low = hexValue(text.at(position + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

bool FileNameJoin::looksLikeFilePath(const QString& argument) {
    int separator = std::max(argument.lastIndexOf(QLatin1Char('/')), argument.lastIndexOf(QLatin1Char('\\')));
    if (separator < 0 || separator == argument.size() - 1)
        return false;
    QString name = argument.mid(separator + 1);
    return name.indexOf(QLatin1Char('.')) > 0;
}

QString FileNameJoin::decodeField(const QString& field) {
    if (!field.startsWith(QLatin1Char('-')))
        return QString::fromLocal8Bit(field.toLatin1());
    QString text;
    int high = 0;
    int position = 0;
    while (position < field.size()) {
        if (field.at(position) == QLatin1Char('-')) {
            int value = hexPair(field, position + 1);
            if (value < 0)
                break;
            high = value;
            position += 3;
            continue;
        }
        int low = hexPair(field, position);
        if (low < 0)
            break;
        text += QChar(static_cast<char16_t>(high << 8 | low));
        position += 2;
    }
    return text;
}

std::optional<FileNameJoin::Session> FileNameJoin::fromArguments(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (!looksLikeFilePath(argument))
            continue;
        int separator = std::max(argument.lastIndexOf(QLatin1Char('/')), argument.lastIndexOf(QLatin1Char('\\')));
        QString name = argument.mid(separator + 1);
        name = name.left(name.indexOf(QLatin1Char('.')));
        const QStringList fields = name.split(QLatin1Char('_'));
        QString sessionId = fields.size() > 1 ? decodeField(fields[1]) : QString();
        QString screenName = fields.size() > 2 ? decodeField(fields[2]) : QString();
        QString password = fields.size() > 3 ? decodeField(fields[3]) : QString();
        if (sessionId.isEmpty())
            return std::nullopt;
        m_config.setDisplayName(screenName);
        m_pending = true;
        m_out.log("a session to join came with the program's file name");
        return Session{sessionId, password, screenName};
    }
    return std::nullopt;
}

bool FileNameJoin::take() {
    const bool pending = m_pending;
    m_pending = false;
    return pending;
}

} // namespace velmio
