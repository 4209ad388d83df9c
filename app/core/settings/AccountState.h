#pragma once
// AccountState: the controller's copies of the account: user name, password hash and
// display name, taken from the configuration (load) and read by the request worker for every
// web request, by a session's creation and by the sign-up offer.
//
// Threads: any; the copies are under one lock. Nothing throws.

#include <QString>

#include <mutex>

namespace velmio {

class ConfigurationManager;
class InstallationSettings;

class AccountState {
public:
    struct Credentials {
        QString userName;
        QString passwordHash;
    };

    // Copies the account of the configuration.
    void load(ConfigurationManager& config);
    // Forgets user name and password hash (the display name stays).
    void clearCredentials();
    Credentials credentials() const;
    // No account of its own: none stored, or the installation's default account.
    bool isDefault(const InstallationSettings& installation) const;
    // What a session is created with: the installation's default account when isDefault,
    // else the own one (the default password as its upper-case MD5 hex digest).
    Credentials sessionCredentials(const InstallationSettings& installation) const;
    // The display name; when there is none, the home folder's name (else "User"), which is
    // kept from then on.
    QString displayNameOrDefault();

    // Without an account in the configuration, the first "*.cfg" file of folder whose XML
    // carries a "username" and a stored (encrypted) "password" becomes the configuration's
    // account. Returns whether one did; unreadable files are skipped (64 KiB read at most).
    static bool applyProvisioningFiles(ConfigurationManager& config, const QString& folder);

    // The upper-case MD5 hex digest of text, as the web service takes passwords.
    static QString passwordHashOf(const QString& text);

private:
    mutable std::mutex m_lock;
    QString m_userName;
    QString m_passwordHash;
    QString m_displayName;
};

} // namespace velmio
