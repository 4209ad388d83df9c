#pragma once
// DownloadManager: the branding images of a provisioned account: the welcome-screen
// picture and the company logo, fetched once through the web-request worker and kept in
// the data folder ("welcomescreen.bin", "companylogo.bin"), so that later runs use the
// cached files; and the waiting-lounge picture the waiting-lounge dialog asks for.
//
// A cached file is fetched again only after it was deleted: a new or removed address
// deletes it. Only the manager's own cache files are ever deleted or written: a picture
// the settings name elsewhere (an administrator's own file) is used as it is, and a
// download goes to the cache file, which the setting then names. An answer that is empty or larger than MaxBytes
// changes nothing; a stored file is replaced atomically (written beside it, then renamed), so a reader never sees a
// half-written picture. companyLogoReady() tells the company-logo panel that its file is
// ready.
//
// GUI thread only: the setters and start() during the controller's initialisation (or when
// the account data arrive), onDownloadFinished from the worker's result handler.

#include "app/core/settings/Setting.h"

#include <QObject>
#include <QString>

#include <functional>

namespace velmio {

class ConfigurationManager;

class DownloadManager : public QObject {
    Q_OBJECT

public:
    // The request tag of each kind.
    enum Kind : int { WaitingLounge = 0, WelcomeScreen = 1, CompanyLogo = 2 };
    static constexpr int MaxBytes = 8 * 1024 * 1024;
    static constexpr const char* WelcomeScreenFileName = "welcomescreen.bin";
    static constexpr const char* CompanyLogoFileName = "companylogo.bin";

    // Where a waiting-lounge picture goes (the waiting-lounge dialog).
    class WaitingLoungeTarget {
    public:
        virtual ~WaitingLoungeTarget() = default;
        // Empty: no picture is wanted now.
        virtual QString pictureCacheFile() = 0;
        // The picture is stored: clear the pending download and show it.
        virtual void pictureStored() = 0;
    };

    // request queues a download of url with the kind as its tag (the worker's
    // requestDownload). config is not owned and must outlive the manager.
    DownloadManager(ConfigurationManager& config, std::function<void(const QString& url, int kind)> request,
                    QObject* parent = nullptr);

    // The data folder and the cached files' paths from the settings.
    void init();
    void setWaitingLoungeUrl(const QString& url);
    void setWelcomeScreenUrl(const QString& url);
    void setCompanyLogoUrl(const QString& url);
    // Names the cached files (when not yet named) and queues what is missing.
    void start();
    void onDownloadFinished(int kind, const char* data, int length);

    // Not owned; null: waiting-lounge pictures are dropped.
    void setWaitingLoungeTarget(WaitingLoungeTarget* target) { m_waitingLounge = target; }
    // Closes the company-logo panel when the logo address is removed.
    void setCloseLogoPanel(std::function<void()> close) { m_closeLogoPanel = std::move(close); }

    QString welcomeScreenFile() const { return m_welcomeScreenFile; }
    QString companyLogoFile() const { return m_companyLogoFile; }

    // Writes data to path atomically; false when that failed. An empty path does nothing.
    static bool saveFile(const QString& path, const char* data, int length);

signals:
    void companyLogoReady();

private:
    // The common steps of the three setters.
    void setUrl(const Setting<QString>& setting, QString& urlMember, const QString& file, const QString& url);
    // Whether path is one of the manager's own cache files in the data folder.
    bool isOwnCacheFile(const QString& path) const;
    // Stores a download in the cache file fileName and names it in file and in setting.
    bool storeDownload(const char* fileName, QString& file, const Setting<QString>& setting, const char* data,
                       int length);

    ConfigurationManager& m_config;
    std::function<void(const QString&, int)> m_request;
    std::function<void()> m_closeLogoPanel;
    WaitingLoungeTarget* m_waitingLounge = nullptr;
    QString m_dataFolder;
    QString m_waitingLoungeFile; // never set: the dialog keeps its own pictures
    QString m_welcomeScreenFile;
    QString m_companyLogoFile;
    QString m_waitingLoungeUrl;
    QString m_welcomeScreenUrl;
    QString m_companyLogoUrl;
};

} // namespace velmio
