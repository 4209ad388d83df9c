#include "app/dialogs/ProductSite.h"

#include "app/core/session/SessionErrorTexts.h"

#include <QDesktopServices>

namespace velmio {

namespace {
std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> open;
    return open;
}
} // namespace

bool ProductSite::openUrl(const QUrl& url) {
    if (!url.isValid() || url.isEmpty())
        return false;
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void ProductSite::setUrlOpener(std::function<bool(const QUrl&)> open) { opener() = std::move(open); }

QString ProductSite::pageAddress(const QString& site, const char* path) {
    QString base = site.trimmed();
    if (base.isEmpty())
        return QString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QString::fromLatin1(path);
}

QString ProductSite::productName() { return SessionErrorTexts::productName(); }

QString ProductSite::withProductName(QString text) {
    const QString name = productName();
    text.replace(QStringLiteral("[app_name]"), name);
    text.replace(QStringLiteral("[appname]"), name);
    text.replace(QStringLiteral("<app_name>"), name);
    return text;
}

} // namespace velmio
