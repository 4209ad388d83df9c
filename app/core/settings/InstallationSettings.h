#pragma once
// InstallationSettings: what a deployment sets for every user of the machine, read from
// the read-only file /etc/velmio/velmio.ini over the defaults the build was configured
// with. The program never writes that file.
//
//     AddressOfWebDb=https://gateway.example/db/getServer.aspx   web-database lookup
//     AddressOfWebDb2=https://mirror.example/db/getServer.aspx   its fallback
//     UpdateAddress=http://update.example                         update server
//     GatewayAddress=http://gateway.example/gateway/              sign-up gateway
//     ProductSiteAddress=https://www.example                      product site (help pages)
//     LoginAddress=https://www.example/login                      web log-in page
//     JoinAddress=https://www.example/join                        web page to join a session
//     DefaultAccountUser=...                                      the shared account for
//     DefaultAccountPassword=...                                  users without their own
//     StoredStringPassPhrase1=...                                 the key of the values kept
//     StoredStringPassPhrase2=...                                 encrypted in the user's files
//
// Empty or missing keys keep the build's defaults (empty addresses and account; the pass
// phrases the stored-string encryption has built in). A plain value: copy it freely; any
// thread may read a copy.

#include <QString>

namespace velmio {

class InstallationSettings {
public:
    static constexpr const char* DefaultPath = "/etc/velmio/velmio.ini";

    // Key names in the file.
    static constexpr const char* WEB_DB_ADDRESS = "AddressOfWebDb";
    static constexpr const char* WEB_DB_MIRROR_ADDRESS = "AddressOfWebDb2";
    static constexpr const char* UPDATE_ADDRESS = "UpdateAddress";
    static constexpr const char* GATEWAY_ADDRESS = "GatewayAddress";
    static constexpr const char* PRODUCT_SITE_ADDRESS = "ProductSiteAddress";
    static constexpr const char* LOGIN_ADDRESS = "LoginAddress";
    static constexpr const char* JOIN_ADDRESS = "JoinAddress";
    static constexpr const char* DEFAULT_ACCOUNT_USER = "DefaultAccountUser";
    static constexpr const char* DEFAULT_ACCOUNT_PASSWORD = "DefaultAccountPassword";
    static constexpr const char* PASS_PHRASE_1 = "StoredStringPassPhrase1";
    static constexpr const char* PASS_PHRASE_2 = "StoredStringPassPhrase2";

    // The build's defaults alone.
    InstallationSettings();
    // The build's defaults overlaid with the file at path (a missing or unreadable file
    // changes nothing).
    static InstallationSettings load(const QString& path = QString::fromLatin1(DefaultPath));

    // Hands the pass phrases to the stored-string encryption. Call once at start-up,
    // before anything encrypted is read.
    void applyPassPhrases() const;

    QString path; // the file read (kept for messages that name it)
    QString webDbAddress;
    QString webDbMirrorAddress;
    QString updateAddress;
    QString gatewayAddress;
    QString productSiteAddress;
    QString loginAddress;
    QString joinAddress;
    QString defaultAccountUser;
    QString defaultAccountPassword;
    QString passPhrase1;
    QString passPhrase2;
};

} // namespace velmio
