#include "app/dialogs/WaitingLoungeText.h"

#include "foundation/text/String.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <ctime>

namespace velmio::WaitingLoungeText {

namespace {

bool isNameCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
           c == QLatin1Char('-');
}

} // namespace

QString formatDuration(int minutes) {
    if (minutes < 0)
        return QString();
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    QString text;
    if (hours == 1)
        //: A session's planned length: exactly one hour.
        text = QCoreApplication::translate("velmio::WaitingLoungeDialog", "1 hour");
    else if (hours > 1)
        //: A session's planned length in whole hours (two or more).
        text = QCoreApplication::translate("velmio::WaitingLoungeDialog", "%n hours", nullptr, hours);
    if (rest > 0) {
        //: A session's planned length: minutes, alone or after the hours ("1 hour 30 min").
        const QString restText = QCoreApplication::translate("velmio::WaitingLoungeDialog", "%n min", nullptr, rest);
        if (text.isEmpty())
            text = restText;
        else
            //: A session's planned length: %1 the hours ("2 hours"), %2 the minutes ("30 min").
            text = QCoreApplication::translate("velmio::WaitingLoungeDialog", "%1 %2").arg(text, restText);
    }
    return text;
}

QString formatStartTime(const char* text) {
    if (!text || !*text)
        return QString(); // no start given (a missing element): shown as a blank
    const QByteArray all(text);
    const int blank = all.indexOf(' ');
    const QByteArray timePart = blank < 0 ? all : all.left(blank);
    const QByteArray suffix = blank < 0 ? QByteArray() : all.mid(blank + 1);
    bool digits = timePart.size() == 14;
    for (char c : timePart)
        digits = digits && c >= '0' && c <= '9';
    // A malformed time reads as the start of 1970 (never as "now").
    std::time_t seconds = digits ? static_cast<std::time_t>(parseTimestamp(String(timePart.constData()))) : 0;
    if (seconds < 0)
        seconds = 0;
    std::tm local{};
    localtime_r(&seconds, &local);
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d ", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return QString::fromLatin1(out) + QString::fromUtf8(suffix);
}

QString formatKey(const QString& key) {
    if (key.isEmpty())
        return QStringLiteral(" ");
    if (key.contains(QLatin1Char('-')))
        return key;
    QString text = key;
    if (text.size() > 4)
        text.insert(3, QLatin1Char('-'));
    if (text.size() > 7)
        text.insert(7, QLatin1Char('-'));
    return text;
}

QString pictureName(const QString& url) {
    const int slash = url.lastIndexOf(QLatin1Char('/'));
    QString rest = url.mid(slash + 1);
    const int dot = rest.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        rest = rest.left(dot);
    if (rest.isEmpty() || rest.size() > MaxPictureNameLength || rest == QLatin1String(".") ||
        rest == QLatin1String(".."))
        return QString();
    for (QChar c : rest) {
        if (!isNameCharacter(c))
            return QString();
    }
    return rest;
}

bool isFetchableUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QSize fitSize(const QSize& picture, const QSize& label) {
    const int w = picture.width(), h = picture.height();
    const int W = label.width(), H = label.height();
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return picture;
    if (w < W && h < H)
        return picture;
    const double ratioW = static_cast<double>(w) / W;
    const double ratioH = static_cast<double>(h) / H;
    const double aspect = static_cast<double>(w) / h;
    if (ratioH < ratioW)
        return QSize(W, static_cast<int>(W / aspect + 0.5));
    if (ratioH > ratioW)
        return QSize(static_cast<int>(aspect * H + 0.5), H);
    return QSize(W, H);
}

} // namespace velmio::WaitingLoungeText
