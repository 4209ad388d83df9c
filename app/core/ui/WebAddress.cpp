#include "app/core/ui/WebAddress.h"

#include <QString>
#include <QUrl>

namespace velmio {

bool isOpenableWebAddress(const QString& address) {
    QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (QChar c : trimmed)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace velmio
