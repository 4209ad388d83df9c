#include "app/core/PushedWebAddress.h"

namespace velmio {

std::optional<QUrl> PushedWebAddress::openable(const QString& text) {
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 4096)
        return std::nullopt;
    for (QChar c : trimmed)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace velmio
