#include "app/core/update/UpdateInfo.h"

#include "foundation/xml/XmlNode.h"

#include <QUrl>

namespace velmio {

UpdateInfo UpdateInfo::fromAnswer(const XmlNode& answer) {
    UpdateInfo info;
    info.mandatory = answer.child("mandatory").getTextAsBool();
    info.version = answer.child("viewer_version").text;
    if (info.version.isEmpty())
        info.version = answer.child("version").text;
    info.url = answer.child("viewer_url").text;
    info.web = answer.child("web").text;
    info.localFile = answer.child("viewer_local_file").text;
    return info;
}

bool UpdateInfo::isOpenableWebAddress(const QString& address) {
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
