#include "app/messages/PushedUrl.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace velmio {

QUrl PushedUrl::fromText(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression schemePattern(QStringLiteral("^[a-zA-Z]+\\:.*"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    const bool hasScheme = schemePattern.match(t).hasMatch();
    if (hasScheme) {
        QUrl url(t, QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    if (!t.isEmpty() && QFileInfo::exists(t))
        return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    if (!hasScheme && t.contains(QLatin1Char('.'))) {
        const QString prefix = t.left(t.indexOf(QLatin1Char('.'))).toLower();
        const QString scheme = prefix == QLatin1String("ftp") ? prefix : QStringLiteral("http");
        QUrl url(scheme + QStringLiteral("://") + t, QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    QUrl url(text, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    return url;
}

bool PushedUrl::mayOpen(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace velmio
