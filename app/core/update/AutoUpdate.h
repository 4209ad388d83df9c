#pragma once
// AutoUpdate: the update check. Once at start-up, and again whenever the user asks on the
// settings page, it asks the update server for "/autoupdate/version.xml" (request 40 of the
// web-request worker), compares the version named there with the running one and, when
// the server's is newer, offers the update.
//
// Accepting opens the "web" page of the answer in the browser (a copy installed the usual
// way would get the update dialog, which downloads the installer; this platform has no
// registered installation). The page is opened only when it is an http or https address:
// the answer comes over plain HTTP. A mandatory update quits the program when the offer is
// declined, or after the page was opened, through the controller's ordered exit. Nothing
// the answer names is ever run.
//
// "There is no new version available!" is shown only after a check the user asked for
// (the manual-check flag); an automatic check stays silent. Every failed or finished check
// re-enables the settings page's button.
//
// GUI thread only. The host is not owned and must outlive the object.

#include "app/core/update/UpdateInfo.h"

#include <QObject>
#include <QString>

#include <memory>

namespace velmio {

class CommThreadRequest;
class IPrompts;
class XmlNode;

class AutoUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr const char* VersionPath = "/autoupdate/version.xml";

    // What the update check needs of the program (the controller; tests give their own).
    class Host {
    public:
        virtual ~Host() = default;
        // The running version: version and build joined by a point.
        virtual QString runningVersion() = 0;
        // The update server ("http://host[:port]"); empty when none is configured.
        virtual QString updateAddress() = 0;
        // Hands the request to the web-request worker.
        virtual void queueRequest(std::unique_ptr<CommThreadRequest> request) = 0;
        // Null: nobody can be asked (the offer counts as declined).
        virtual IPrompts* prompts() = 0;
        virtual QString productName() = 0;
        virtual void enableCheckForUpdatesButton() = 0;
        // The ordered exit of the program.
        virtual void exitApplication() = 0;
        // Opens an address that passed isOpenableWebAddress; false when no
        // browser took it.
        virtual bool openWebPage(const QString& address) = 0;
        // An installed copy: the update dialog with its download thread.
        virtual void showUpdateDialog(const UpdateInfo& info) = 0;
    };

    explicit AutoUpdate(Host& host, QObject* parent = nullptr);

    // Queues the request; without an update address the check ends at once (the button is
    // re-enabled, a manual check hears that there is nothing new).
    void checkForUpdates();
    // The worker's answer (GUI thread, through the controller's result handler).
    void onVersionInfo(const XmlNode& answer);
    void onCheckFailed(int result);

    // Set by the settings page before a check it starts; cleared when it was used.
    void setManualCheck(bool manual) { m_manualCheck = manual; }
    bool isManualCheck() const { return m_manualCheck; }

    // Whether this copy was installed where the system's registration says: never on this
    // platform, so an accepted update opens the web page.
    bool isInstalledCopy() const { return false; }

    // The address request 40 fetches for an update server address ("" when there is none).
    static QString versionUrl(const QString& updateAddress);
    // The texts of the offer.
    QString offerText(bool mandatory) const;

public slots:
    void onDlgDestroyed() {}

private:
    void showNewVersionDialog(const UpdateInfo& info);
    void showNoNewVersion();
    void accepted(const UpdateInfo& info);

    Host& m_host;
    bool m_manualCheck = false;
};

} // namespace velmio
