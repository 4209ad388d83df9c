#include "app/core/update/DownloadManager.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace velmio {

DownloadManager::DownloadManager(ConfigurationManager& config, std::function<void(const QString&, int)> request,
                                 QObject* parent)
    : QObject(parent), m_config(config), m_request(std::move(request)) {}

void DownloadManager::init() {
    m_dataFolder = m_config.dataDirectory();
    if (!m_dataFolder.endsWith(QLatin1Char('/')))
        m_dataFolder += QLatin1Char('/');
    m_welcomeScreenFile = m_config.get(Settings::WELCOME_SCREEN_IMAGE_FILE);
    m_companyLogoFile = m_config.get(Settings::PFN_COMPANY_LOGO);
}

void DownloadManager::setUrl(const Setting<QString>& setting, QString& urlMember, const QString& file,
                             const QString& url) {
    urlMember = m_config.get(setting);
    if (!file.isEmpty() && (url.isEmpty() || (!urlMember.isEmpty() && urlMember != url)) && isOwnCacheFile(file))
        QFile::remove(file);
    urlMember = url;
    m_config.set(setting, url);
}

void DownloadManager::setWaitingLoungeUrl(const QString& url) {
    setUrl(Settings::URL_WAITING_LOUNGE, m_waitingLoungeUrl, m_waitingLoungeFile, url);
}

void DownloadManager::setWelcomeScreenUrl(const QString& url) {
    setUrl(Settings::URL_WELCOME_SCREEN, m_welcomeScreenUrl, m_welcomeScreenFile, url);
}

void DownloadManager::setCompanyLogoUrl(const QString& url) {
    setUrl(Settings::URL_COMPANY_LOGO, m_companyLogoUrl, m_companyLogoFile, url);
    if (url.isEmpty() && m_closeLogoPanel)
        m_closeLogoPanel();
}

void DownloadManager::start() {
    if (m_welcomeScreenFile.isEmpty()) {
        m_welcomeScreenFile = m_dataFolder + QLatin1String(WelcomeScreenFileName);
        m_config.set(Settings::WELCOME_SCREEN_IMAGE_FILE, m_welcomeScreenFile);
    }
    if (m_companyLogoFile.isEmpty()) {
        m_companyLogoFile = m_dataFolder + QLatin1String(CompanyLogoFileName);
        m_config.set(Settings::PFN_COMPANY_LOGO, m_companyLogoFile);
    }
    if (!QFile::exists(m_welcomeScreenFile) && !m_welcomeScreenUrl.isEmpty() && m_request)
        m_request(m_welcomeScreenUrl, WelcomeScreen);
    if (QFile::exists(m_companyLogoFile) || m_companyLogoUrl.isEmpty())
        emit companyLogoReady();
    else if (m_request)
        m_request(m_companyLogoUrl, CompanyLogo);
}

bool DownloadManager::isOwnCacheFile(const QString& path) const {
    const QString clean = QDir::cleanPath(path);
    for (const char* name : {WelcomeScreenFileName, CompanyLogoFileName})
        if (clean == QDir::cleanPath(m_dataFolder + QLatin1String(name)))
            return true;
    return false;
}

bool DownloadManager::storeDownload(const char* fileName, QString& file, const Setting<QString>& setting,
                                    const char* data, int length) {
    const QString target = m_dataFolder + QLatin1String(fileName);
    if (!saveFile(target, data, length))
        return false;
    file = target;
    m_config.set(setting, target);
    return true;
}

bool DownloadManager::saveFile(const QString& path, const char* data, int length) {
    if (path.isEmpty())
        return false;
    if (!data || length <= 0)
        return QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data, length) != length) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void DownloadManager::onDownloadFinished(int kind, const char* data, int length) {
    if (!data || length <= 0 || length > MaxBytes)
        return; // nothing, or more than any picture of ours: the cache stays as it is
    switch (kind) {
    case WelcomeScreen:
        storeDownload(WelcomeScreenFileName, m_welcomeScreenFile, Settings::WELCOME_SCREEN_IMAGE_FILE, data, length);
        break;
    case CompanyLogo:
        if (storeDownload(CompanyLogoFileName, m_companyLogoFile, Settings::PFN_COMPANY_LOGO, data, length))
            emit companyLogoReady();
        break;
    case WaitingLounge:
        if (m_waitingLounge) {
            QString path = m_waitingLounge->pictureCacheFile();
            if (!path.isEmpty() && saveFile(path, data, length))
                m_waitingLounge->pictureStored();
        }
        break;
    default:
        break;
    }
}

} // namespace velmio
