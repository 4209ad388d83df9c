#pragma once
// ConfigurationManager: the only access to the user's settings file config.ini (INI
// format) in the data folder ~/.local/share/Velmio4/Viewer (the generic data location),
// by group and key; the folders the program uses; the start-at-log-on entry; the
// deployment's addresses and default account; and the account's profile list.
//
// Every value is read and written through its declaration (Settings.h: its place in the
// file, type and default); there is no access by a key text. Nothing is cached: every
// getter reads through QSettings, every setter writes the file at once. The data folder is made 0700 and config.ini
// kept 0600; the account password and the other credentials are stored only encrypted (stored-string encryption). No
// stored value is ever logged.
//
// Threads: the GUI thread and the request worker. Every accessor holds the store's lock
// for its one QSettings access. The profile list is the GUI thread's alone.
//
// Failures are not reported: a missing file or key reads as the declared default, a value
// of the wrong form converts as QVariant does, a failed write is logged (without values)
// and otherwise ignored.

#include "app/core/settings/InstallationSettings.h"
#include "app/core/settings/Setting.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QSettings;

namespace velmio {

class Log;
class Profile;

class ConfigurationManager : public QObject {
public:
    struct Options {
        InstallationSettings installation;
        QString dataDirectory; // empty: the standard data folder
        QString autostartFile; // empty: the XDG autostart file
        QString programPath;   // empty: the running program
        Log* log = nullptr;    // not owned; null: silent
    };

    // Who reads the proxy settings and clears its own "changed" mark.
    enum class ProxyReader { SessionStart = 1, RequestWorker = 2 };

    // The standard folders, the installation file and the running program.
    ConfigurationManager();
    explicit ConfigurationManager(Options options);
    ~ConfigurationManager() override;

    // Folders. The data folder exists (0700) once the manager is built.
    QString dataDirectory() const { return m_dataDirectory; }
    QString documentsDirectory() const { return m_documentsDirectory; }
    QString logsDirectory() const { return m_logsDirectory; }
    QString settingsFilePath() const;
    // Where the working connection list is kept (connections.ini in the data folder).
    QString connectionsFilePath() const;
    static QString standardDataDirectory();
    // <documents (home when none)>/Velmio/Records/ : where recordings go by default.
    static QString defaultRecordingsFolder();
    // True when the folder exists or could be made; folders it makes are 0700.
    static bool makeFolder(const QString& path);

    // A declared value. Ints read "abc" as 0; bools read false only for "", "0" and "false"
    // in any case.
    int get(const Setting<int>& setting) const;
    bool get(const Setting<bool>& setting) const;
    QString get(const Setting<QString>& setting) const;
    void set(const Setting<int>& setting, int value);
    void set(const Setting<bool>& setting, bool value);
    void set(const Setting<QString>& setting, const QString& value);
    // Credentials: written with the stored-string encryption, decrypted when read (a value
    // that does not decrypt reads as empty).
    QString get(const SecretSetting& setting) const;
    void set(const SecretSetting& setting, const QString& value);
    // A credential that may have been written by hand in plain text: read in either form;
    // one found in plain text is written back encrypted at once (the account password, the
    // proxy's user name, password and domain, the session passwords are all read so).
    QString take(const SecretSetting& setting);
    // Whether the file holds the value at all (a reader takes get's default instead).
    bool contains(const SettingPath& path) const;

    QString pauseText() const; // the default translated
    void setPauseText(const QString& text);
    // SAVE_ACCOUNT_INFO. Switching it off (here or through set) also removes the stored
    // account user name, password and display name.
    bool saveAccountInfo() const;
    void setSaveAccountInfo(bool save);

    // The account. The getters read the file (the password as take() reads it; the display
    // name cut to 25 characters); the setters keep the value in memory and, only while
    // SAVE_ACCOUNT_INFO is on, write it (else they remove the stored value).
    QString accountUserName();
    QString accountPassword();
    QString displayName() const;
    void setAccountUserName(const QString& name);
    void setAccountPassword(const QString& password);
    void setDisplayName(const QString& name);
    // Told each time SAVE_ACCOUNT_INFO is written (on the writing thread), so that the
    // working connection list can keep or drop its stored credentials likewise.
    void setAccountSavingListener(std::function<void(bool save)> listener);
    QString cachedAccountUserName() const;
    QString cachedAccountPassword() const;
    // Told the user's own screen name when setDisplayName stores one and when the
    // recorder folder is loaded (the controller keeps its screen name by it).
    void setScreenNameCallback(std::function<void(const QString&)> callback);
    static constexpr int MaxDisplayNameLength = 25;

    // The recordings folder: RECORDER_FOLDER, else defaultRecordingsFolder(). Called once
    // by the controller's initialisation; also tells the screen-name callback.
    void loadRecorderFolder();
    QString recorderFolder() const;
    void setRecorderFolder(const QString& folder); // the caller writes RECORDER_FOLDER

    // The balloons of Settings::BALLOONS_RESET_TOGETHER back to visible (the help balloons
    // were switched on).
    void resetBalloons();
    QString whiteboardFolder() const;
    void setWhiteboardFolder(const QString& folder);

    // Where the web database is looked up: AddressOfWebDb in config.ini, else the
    // installation's; the mirror likewise with AddressOfWebDb2. Never written back.
    QString webDbAddress() const;
    QString webDbMirrorAddress() const;
    QString updateAddress() const;
    QString gatewayAddress() const;
    // With no web-database address anywhere: the text telling the user which file and key
    // to set (also logged at construction). Empty when an address is known.
    QString missingWebServiceAddressMessage() const;
    const InstallationSettings& installation() const { return m_options.installation; }

    // Start at log-on (the XDG autostart file). Reading it rewrites a stale program path.
    void setStartOnPcStartup(bool on);
    bool isStartOnPcStartup();

    // Set by every write of a WEB_PROXY_* key; each reader takes (and clears) its own mark.
    bool takeProxySettingsChanged(ProxyReader reader);
    void markProxySettingsChanged();

    // The account's profiles (GUI thread). The manager owns them.
    const QList<Profile*>& profiles() const { return m_profiles; }
    void setProfiles(const QList<Profile*>& profiles); // takes ownership, deletes the old
    Profile* findProfile(int id) const;
    Profile* standardProfile() const;
    int standardProfileId() const; // -1 without a standard profile
    // profiles/selected_profile_Id; 0 reads as the standard profile's id.
    int selectedProfileId() const;
    void setSelectedProfileId(int id);
    int defaultProfileId() const;
    void setDefaultProfileId(int id);
    Profile* selectedProfile() const;
    Profile* defaultProfile() const;
    void removeProfile(int id);
    bool isAccountDataLoaded() const { return m_accountDataLoaded; }
    void setAccountDataLoaded(bool loaded) { m_accountDataLoaded = loaded; }

private:
    QVariant read(const SettingPath& path, const QVariant& defaultValue) const;
    void write(const SettingPath& path, const QVariant& value);
    void removeKey(const SettingPath& path);
    void afterWrite(const SettingPath& path, const QVariant& value);
    void removeAccountValues();
    void syncLocked();

    Options m_options;
    QString m_dataDirectory;
    QString m_documentsDirectory;
    QString m_platformDataLocation;
    QString m_logsDirectory;
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QString m_accountUserName;
    QString m_accountPassword;
    QString m_recorderFolder;
    std::function<void(const QString&)> m_screenNameCallback;
    std::function<void(bool)> m_accountSavingListener;
    std::atomic<unsigned> m_proxyChanged{0};
    bool m_writeFailureLogged = false;
    QList<Profile*> m_profiles;
    bool m_accountDataLoaded = false;
};

} // namespace velmio
