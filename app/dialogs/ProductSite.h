#pragma once
// ProductSite: the addresses of the product web site's pages that the dialogs link to
// ("/jump/firewalls", "/jump/support", "/jump/freedownload"). The site's address is an
// installation setting (https, none built in); the dialogs are given it. Links clicked in a
// dialog open through openUrl. Nothing is thrown.

#include <QString>
#include <QUrl>

#include <functional>

namespace velmio {

class ProductSite {
public:
    static constexpr const char* FirewallsPath = "/jump/firewalls";
    static constexpr const char* SupportPath = "/jump/support";
    static constexpr const char* FreeDownloadPath = "/jump/freedownload";

    // site + path, without a doubled "/" between them. An empty site gives an empty address.
    static QString pageAddress(const QString& site, const char* path);
    // The text replacing "[app_name]", "[appname]" and "<app_name>": the translated product name.
    static QString productName();
    // Literal, case-sensitive replacement of the product-name placeholders.
    static QString withProductName(QString text);

    // Opens a link of a dialog in the browser (QDesktopServices unless an opener was set);
    // false when it could not be opened. User-interface thread.
    static bool openUrl(const QUrl& url);
    // null restores the desktop's browser. Tests record the links here.
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);
};

} // namespace velmio
