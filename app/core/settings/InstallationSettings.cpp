#include "app/core/settings/InstallationSettings.h"

#include "foundation/crypto/StoredString.h"

#include <QFileInfo>
#include <QSettings>

namespace velmio {

namespace {

// Set by the build (cmake -DVELMIO_WEB_DB_ADDRESS=... and so on); empty by default.
#ifndef VELMIO_BUILD_WEB_DB_ADDRESS
#define VELMIO_BUILD_WEB_DB_ADDRESS ""
#endif
#ifndef VELMIO_BUILD_WEB_DB_MIRROR_ADDRESS
#define VELMIO_BUILD_WEB_DB_MIRROR_ADDRESS ""
#endif
#ifndef VELMIO_BUILD_UPDATE_ADDRESS
#define VELMIO_BUILD_UPDATE_ADDRESS ""
#endif
#ifndef VELMIO_BUILD_GATEWAY_ADDRESS
#define VELMIO_BUILD_GATEWAY_ADDRESS ""
#endif

#ifndef VELMIO_BUILD_PRODUCT_SITE_ADDRESS
#define VELMIO_BUILD_PRODUCT_SITE_ADDRESS ""
#endif
#ifndef VELMIO_BUILD_LOGIN_ADDRESS
#define VELMIO_BUILD_LOGIN_ADDRESS ""
#endif
#ifndef VELMIO_BUILD_JOIN_ADDRESS
#define VELMIO_BUILD_JOIN_ADDRESS ""
#endif

void overlay(const QSettings& file, const char* key, QString& value) {
    QString text = file.value(QString::fromLatin1(key)).toString();
    if (!text.isEmpty())
        value = text;
}

} // namespace

InstallationSettings::InstallationSettings()
    : path(QString::fromLatin1(DefaultPath)), webDbAddress(QString::fromUtf8(VELMIO_BUILD_WEB_DB_ADDRESS)),
      webDbMirrorAddress(QString::fromUtf8(VELMIO_BUILD_WEB_DB_MIRROR_ADDRESS)),
      updateAddress(QString::fromUtf8(VELMIO_BUILD_UPDATE_ADDRESS)),
      gatewayAddress(QString::fromUtf8(VELMIO_BUILD_GATEWAY_ADDRESS)),
      productSiteAddress(QString::fromUtf8(VELMIO_BUILD_PRODUCT_SITE_ADDRESS)),
      loginAddress(QString::fromUtf8(VELMIO_BUILD_LOGIN_ADDRESS)),
      joinAddress(QString::fromUtf8(VELMIO_BUILD_JOIN_ADDRESS)) {}

InstallationSettings InstallationSettings::load(const QString& filePath) {
    InstallationSettings settings;
    settings.path = filePath;
    QFileInfo info(filePath);
    if (!info.isFile() || !info.isReadable())
        return settings;
    const QSettings file(filePath, QSettings::IniFormat);
    overlay(file, WEB_DB_ADDRESS, settings.webDbAddress);
    overlay(file, WEB_DB_MIRROR_ADDRESS, settings.webDbMirrorAddress);
    overlay(file, UPDATE_ADDRESS, settings.updateAddress);
    overlay(file, GATEWAY_ADDRESS, settings.gatewayAddress);
    overlay(file, PRODUCT_SITE_ADDRESS, settings.productSiteAddress);
    overlay(file, LOGIN_ADDRESS, settings.loginAddress);
    overlay(file, JOIN_ADDRESS, settings.joinAddress);
    overlay(file, DEFAULT_ACCOUNT_USER, settings.defaultAccountUser);
    overlay(file, DEFAULT_ACCOUNT_PASSWORD, settings.defaultAccountPassword);
    overlay(file, PASS_PHRASE_1, settings.passPhrase1);
    overlay(file, PASS_PHRASE_2, settings.passPhrase2);
    return settings;
}

void InstallationSettings::applyPassPhrases() const { setStoredStringPassPhrases(passPhrase1, passPhrase2); }

} // namespace velmio
