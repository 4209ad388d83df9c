#include "app/core/settings/AccountState.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/InstallationSettings.h"
#include "foundation/crypto/Md5.h"
#include "foundation/crypto/StoredString.h"
#include "foundation/xml/XmlNode.h"

#include <QDir>
#include <QFile>

namespace velmio {

QString AccountState::passwordHashOf(const QString& text) {
    return QString::fromLatin1(md5Hex(text.toUtf8().constData(), true).c_str()).toUpper();
}

void AccountState::load(ConfigurationManager& config) {
    QString user = config.accountUserName();
    QString password = config.accountPassword();
    QString display = config.displayName();
    std::lock_guard<std::mutex> lock(m_lock);
    m_userName = user;
    m_passwordHash = password;
    m_displayName = display;
}

void AccountState::clearCredentials() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_passwordHash.clear();
    m_userName.clear();
}

AccountState::Credentials AccountState::credentials() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return {m_userName, m_passwordHash};
}

bool AccountState::isDefault(const InstallationSettings& installation) const {
    const QString defaultHash = passwordHashOf(installation.defaultAccountPassword);
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_userName.isEmpty() && m_passwordHash.isEmpty())
        return true;
    return m_passwordHash == defaultHash && m_userName == installation.defaultAccountUser;
}

AccountState::Credentials AccountState::sessionCredentials(const InstallationSettings& installation) const {
    if (isDefault(installation))
        return {installation.defaultAccountUser, passwordHashOf(installation.defaultAccountPassword)};
    return credentials();
}

QString AccountState::displayNameOrDefault() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_displayName.isEmpty())
            return m_displayName;
    }
    QString name = QDir::home().dirName();
    if (name.isEmpty())
        name = QStringLiteral("User");
    std::lock_guard<std::mutex> lock(m_lock);
    m_displayName = name;
    return name;
}

bool AccountState::applyProvisioningFiles(ConfigurationManager& config, const QString& folderPath) {
    if (!config.accountUserName().isEmpty() || !config.accountPassword().isEmpty())
        return false;
    QDir folder(folderPath);
    const QStringList files = folder.entryList({QStringLiteral("*.cfg")}, QDir::Files, QDir::NoSort);
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray text = file.read(64 * 1024);
        XmlNode document;
        if (!document.parse(text.constData(), static_cast<int>(text.size())))
            continue;
        QString user = QString::fromUtf8(document.child("username").text.c_str()).trimmed();
        QString password = decryptStoredString(QString::fromUtf8(document.child("password").text.c_str()).trimmed());
        if (user.isEmpty() || password.isEmpty())
            continue;
        config.setAccountUserName(user);
        config.setAccountPassword(password);
        return true;
    }
    return false;
}

} // namespace velmio
