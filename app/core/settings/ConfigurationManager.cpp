#include "app/core/settings/ConfigurationManager.h"

#include "app/core/desktop/AutostartEntry.h"
#include "app/core/settings/Settings.h"
#include "app/messages/Profile.h"
#include "foundation/base/Log.h"
#include "foundation/crypto/StoredString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

namespace {

constexpr char ApplicationName[] = "Velmio";
constexpr char OrganizationName[] = "Palomirastevin";
// "Velmio" and the major version, as the folder has always been named.
constexpr char DataFolderName[] = "Velmio4";
constexpr char ViewerFolderName[] = "Viewer";
constexpr char SettingsFileName[] = "config.ini";

QString key(const char* text) { return QString::fromLatin1(text); }

bool isProxySetting(const SettingPath& path) {
    for (const SettingPath& proxy :
         {Settings::WEB_PROXY_TYPE.path, Settings::WEB_PROXY_HOST.path, Settings::WEB_PROXY_PORT.path,
          Settings::WEB_PROXY_USERNAME.path, Settings::WEB_PROXY_PASSWORD.path, Settings::WEB_PROXY_DOMAIN.path})
        if (path == proxy)
            return true;
    return false;
}

// QVariant's rule, spelled out: a text is false only when empty, "0" or "false".
bool toBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// The file exists and only its owner may read or write it.
void restrictToOwner(const QString& path) {
    QByteArray local = QFile::encodeName(path);
    int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
}

// A text of at most max characters, not cut inside a surrogate pair.
QString leftCharacters(const QString& text, int max) {
    if (text.size() <= max)
        return text;
    int cut = max;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

} // namespace

namespace {

ConfigurationManager::Options standardOptions() {
    ConfigurationManager::Options options;
    options.installation = InstallationSettings::load();
    return options;
}

} // namespace

ConfigurationManager::ConfigurationManager() : ConfigurationManager(standardOptions()) {}

ConfigurationManager::ConfigurationManager(Options options) : m_options(std::move(options)) {
    QCoreApplication::setApplicationName(key(ApplicationName));
    QCoreApplication::setOrganizationName(key(OrganizationName));

    m_documentsDirectory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_documentsDirectory.isEmpty())
        m_documentsDirectory = QDir::homePath();
    m_platformDataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    m_logsDirectory = m_documentsDirectory + QLatin1Char('/') + key(ApplicationName) + QLatin1String("/Logs");
    m_dataDirectory = m_options.dataDirectory.isEmpty() ? standardDataDirectory() : m_options.dataDirectory;
    // The folder holds credentials: only the user may enter it, also when an older
    // version made it open to others.
    if (makeFolder(m_dataDirectory))
        ::chmod(QFile::encodeName(m_dataDirectory).constData(), S_IRWXU);

    m_options.installation.applyPassPhrases();

    restrictToOwner(settingsFilePath());
    m_settings = std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);

    if (m_options.log) {
        QString missing = missingWebServiceAddressMessage();
        if (!missing.isEmpty())
            m_options.log->log("ConfigurationManager: %s", missing.toUtf8().constData());
    }
}

ConfigurationManager::~ConfigurationManager() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_settings->sync();
    }
    qDeleteAll(m_profiles);
}

QString ConfigurationManager::settingsFilePath() const {
    return m_dataDirectory + QLatin1Char('/') + key(SettingsFileName);
}

QString ConfigurationManager::connectionsFilePath() const {
    return m_dataDirectory + QLatin1String("/connections.ini");
}

QString ConfigurationManager::standardDataDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QLatin1String("/.local/share");
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + key(DataFolderName) + QLatin1Char('/') + key(ViewerFolderName);
}

QString ConfigurationManager::defaultRecordingsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    if (!documents.endsWith(QLatin1Char('/')))
        documents += QLatin1Char('/');
    return documents + key(ApplicationName) + QLatin1String("/Records/");
}

bool ConfigurationManager::makeFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (QDir(absolute).exists())
        return true;
    // Make the missing folders one by one from the top, each private to the user.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        if (QDir(current).exists())
            continue;
        if (::mkdir(QFile::encodeName(current).constData(), S_IRWXU) != 0 && !QDir(current).exists())
            return false;
    }
    return QDir(absolute).exists();
}

QVariant ConfigurationManager::read(const SettingPath& path, const QVariant& defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings->value(path.text(), defaultValue);
}

void ConfigurationManager::write(const SettingPath& path, const QVariant& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->setValue(path.text(), value);
    syncLocked();
}

void ConfigurationManager::removeKey(const SettingPath& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_settings->contains(path.text()))
        return;
    m_settings->remove(path.text());
    syncLocked();
}

void ConfigurationManager::syncLocked() {
    m_settings->sync();
    restrictToOwner(settingsFilePath());
    if (m_settings->status() != QSettings::NoError && !m_writeFailureLogged && m_options.log) {
        m_writeFailureLogged = true;
        m_options.log->log("ConfigurationManager: the settings file cannot be written");
    }
}

int ConfigurationManager::get(const Setting<int>& setting) const {
    return read(setting.path, setting.defaultValue).toInt();
}

bool ConfigurationManager::get(const Setting<bool>& setting) const {
    return toBool(read(setting.path, setting.defaultValue));
}

QString ConfigurationManager::get(const Setting<QString>& setting) const {
    return read(setting.path, key(setting.defaultValue)).toString();
}

void ConfigurationManager::set(const Setting<int>& setting, int value) {
    write(setting.path, value);
    afterWrite(setting.path, value);
}

void ConfigurationManager::set(const Setting<bool>& setting, bool value) {
    write(setting.path, value);
    afterWrite(setting.path, value);
}

void ConfigurationManager::set(const Setting<QString>& setting, const QString& value) {
    write(setting.path, value);
    afterWrite(setting.path, value);
}

QString ConfigurationManager::get(const SecretSetting& setting) const {
    return decryptStoredString(read(setting.path, QString()).toString());
}

void ConfigurationManager::set(const SecretSetting& setting, const QString& value) {
    const QString stored = encryptStoredString(value);
    write(setting.path, stored);
    afterWrite(setting.path, stored);
}

QString ConfigurationManager::take(const SecretSetting& setting) {
    const QString stored = read(setting.path, QString()).toString();
    if (stored.isEmpty() || isStoredStringForm(stored))
        return decryptStoredString(stored);
    // The same value in its stored form: nothing changed for those who read it.
    write(setting.path, encryptStoredString(stored));
    return stored;
}

bool ConfigurationManager::contains(const SettingPath& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings->contains(path.text());
}

void ConfigurationManager::afterWrite(const SettingPath& path, const QVariant& value) {
    if (isProxySetting(path))
        markProxySettingsChanged();
    if (path == Settings::SAVE_ACCOUNT_INFO.path) {
        bool save = toBool(value);
        if (!save)
            removeAccountValues();
        if (m_accountSavingListener)
            m_accountSavingListener(save);
    }
}

void ConfigurationManager::setAccountSavingListener(std::function<void(bool save)> listener) {
    m_accountSavingListener = std::move(listener);
}

void ConfigurationManager::removeAccountValues() {
    removeKey(Settings::ACCOUNT_USERNAME.path);
    removeKey(Settings::ACCOUNT_PASSWORD.path);
    removeKey(Settings::ACCOUNT_DISPLAY_NAME.path);
}

QString ConfigurationManager::pauseText() const {
    const QString text = get(Settings::PAUSE_TEXT);
    if (text != key(Settings::PAUSE_TEXT.defaultValue))
        return text;
    return QCoreApplication::translate("ConfigurationManager", "SESSION PAUSED");
}

void ConfigurationManager::setPauseText(const QString& text) { set(Settings::PAUSE_TEXT, text); }

bool ConfigurationManager::saveAccountInfo() const { return get(Settings::SAVE_ACCOUNT_INFO); }

void ConfigurationManager::setSaveAccountInfo(bool save) { set(Settings::SAVE_ACCOUNT_INFO, save); }

QString ConfigurationManager::accountUserName() {
    QString name = get(Settings::ACCOUNT_USERNAME);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accountUserName = name;
    return name;
}

QString ConfigurationManager::accountPassword() {
    QString password = take(Settings::ACCOUNT_PASSWORD);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accountPassword = password;
    return password;
}

QString ConfigurationManager::displayName() const {
    QString name = get(Settings::ACCOUNT_DISPLAY_NAME);
    return leftCharacters(name, MaxDisplayNameLength);
}

QString ConfigurationManager::cachedAccountUserName() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accountUserName;
}

QString ConfigurationManager::cachedAccountPassword() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accountPassword;
}

void ConfigurationManager::setAccountUserName(const QString& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accountUserName = name;
    }
    if (saveAccountInfo())
        set(Settings::ACCOUNT_USERNAME, name);
    else
        removeKey(Settings::ACCOUNT_USERNAME.path);
}

void ConfigurationManager::setAccountPassword(const QString& password) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accountPassword = password;
    }
    if (saveAccountInfo())
        set(Settings::ACCOUNT_PASSWORD, password);
    else
        removeKey(Settings::ACCOUNT_PASSWORD.path);
}

void ConfigurationManager::setDisplayName(const QString& name) {
    if (!saveAccountInfo())
        return;
    set(Settings::ACCOUNT_DISPLAY_NAME, name);
    if (m_screenNameCallback)
        m_screenNameCallback(name);
}

void ConfigurationManager::setScreenNameCallback(std::function<void(const QString&)> callback) {
    m_screenNameCallback = std::move(callback);
}

void ConfigurationManager::loadRecorderFolder() {
    if (m_screenNameCallback)
        m_screenNameCallback(displayName());
    QString folder = get(Settings::RECORDER_FOLDER);
    if (folder.isEmpty())
        folder = recorderFolder();
    if (folder.isEmpty())
        folder = defaultRecordingsFolder();
    setRecorderFolder(folder);
}

QString ConfigurationManager::recorderFolder() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recorderFolder;
}

void ConfigurationManager::setRecorderFolder(const QString& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recorderFolder = folder;
}

void ConfigurationManager::resetBalloons() {
    for (const Setting<bool>& balloon : Settings::BALLOONS_RESET_TOGETHER)
        set(balloon, true);
}

QString ConfigurationManager::whiteboardFolder() const { return get(Settings::WHITEBOARD_FOLDER); }

void ConfigurationManager::setWhiteboardFolder(const QString& folder) { set(Settings::WHITEBOARD_FOLDER, folder); }

QString ConfigurationManager::webDbAddress() const {
    QString address = get(Settings::ADDRESS_OF_WEB_DB).trimmed();
    return address.isEmpty() ? m_options.installation.webDbAddress : address;
}

QString ConfigurationManager::webDbMirrorAddress() const {
    QString address = get(Settings::ADDRESS_OF_WEB_DB2).trimmed();
    return address.isEmpty() ? m_options.installation.webDbMirrorAddress : address;
}

QString ConfigurationManager::updateAddress() const { return m_options.installation.updateAddress; }

QString ConfigurationManager::gatewayAddress() const { return m_options.installation.gatewayAddress; }

QString ConfigurationManager::missingWebServiceAddressMessage() const {
    if (!webDbAddress().isEmpty() || !webDbMirrorAddress().isEmpty())
        return QString();
    //: %1 and %2 are setting names, %3 and %4 the files that hold them.
    return QCoreApplication::translate("ConfigurationManager",
                                       "No address of the web service is configured. Set %1 (and %2 for a fallback) "
                                       "in %3, or in %4.")
        .arg(key(SettingsKeys::ADDRESS_OF_WEB_DB), key(SettingsKeys::ADDRESS_OF_WEB_DB2), m_options.installation.path,
             settingsFilePath());
}

void ConfigurationManager::setStartOnPcStartup(bool on) {
    QString program = m_options.programPath.isEmpty() ? AutostartEntry::currentProgramPath() : m_options.programPath;
    AutostartEntry entry(program, m_options.autostartFile.isEmpty() ? AutostartEntry::defaultFilePath()
                                                                    : m_options.autostartFile);
    if (on ? !entry.enable() : !entry.disable()) {
        if (m_options.log)
            m_options.log->log("ConfigurationManager: the autostart entry cannot be %s", on ? "written" : "removed");
    }
}

bool ConfigurationManager::isStartOnPcStartup() {
    QString program = m_options.programPath.isEmpty() ? AutostartEntry::currentProgramPath() : m_options.programPath;
    AutostartEntry entry(program, m_options.autostartFile.isEmpty() ? AutostartEntry::defaultFilePath()
                                                                    : m_options.autostartFile);
    return entry.isEnabled();
}

bool ConfigurationManager::takeProxySettingsChanged(ProxyReader reader) {
    unsigned bit = static_cast<unsigned>(reader);
    return (m_proxyChanged.fetch_and(~bit) & bit) != 0;
}

void ConfigurationManager::markProxySettingsChanged() {
    m_proxyChanged.fetch_or(static_cast<unsigned>(ProxyReader::SessionStart) |
                            static_cast<unsigned>(ProxyReader::RequestWorker));
}

void ConfigurationManager::setProfiles(const QList<Profile*>& profiles) {
    for (Profile* old : m_profiles)
        if (!profiles.contains(old))
            delete old;
    m_profiles = profiles;
}

Profile* ConfigurationManager::findProfile(int id) const {
    for (Profile* profile : m_profiles)
        if (profile->id() == id)
            return profile;
    return nullptr;
}

Profile* ConfigurationManager::standardProfile() const {
    for (Profile* profile : m_profiles)
        if (profile->standard())
            return profile;
    return nullptr;
}

int ConfigurationManager::standardProfileId() const {
    Profile* standard = standardProfile();
    return standard ? standard->id() : -1;
}

int ConfigurationManager::selectedProfileId() const {
    int id = get(Settings::SELECTED_PROFILE_ID);
    return id == 0 ? standardProfileId() : id;
}

void ConfigurationManager::setSelectedProfileId(int id) { set(Settings::SELECTED_PROFILE_ID, id); }

int ConfigurationManager::defaultProfileId() const { return get(Settings::DEFAULT_PROFILE_ID); }

void ConfigurationManager::setDefaultProfileId(int id) { set(Settings::DEFAULT_PROFILE_ID, id); }

Profile* ConfigurationManager::selectedProfile() const { return findProfile(selectedProfileId()); }

Profile* ConfigurationManager::defaultProfile() const { return findProfile(defaultProfileId()); }

void ConfigurationManager::removeProfile(int id) {
    for (qsizetype i = m_profiles.size() - 1; i >= 0; --i) {
        if (m_profiles[i]->id() == id) {
            delete m_profiles[i];
            m_profiles.removeAt(i);
        }
    }
}

} // namespace velmio
