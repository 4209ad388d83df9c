#pragma once
// Jux: the session controller. One object, held by the application object, reached through
// Jux::instance(). It owns the configuration, the platform objects, the session driver,
// both engines and the viewer window, the web-request worker, the terminate watch and the
// exit thread, and it is the only way results of worker threads reach the user interface:
// they post event records (ControllerEvent) to its queue, which the GUI thread drains,
// handing each record to one family of handlers.
//
// Life: construct (GUI thread, after the QApplication), init() once (starts the seven
// worker threads), the event loop, exitApplication() (or a terminate request) which starts
// the exit thread; the destructor stops whatever still runs, in the same order.
//
// Threads: the GUI thread calls everything except what the interfaces it implements say
// (ICommThreadHost, IListenerHost: worker and engine threads). The account copies, the
// colour mode, the role flags and the quitting flag are shared and guarded (atomics or the
// account lock). Questions to the user go through IPrompts, never a nested event loop.

#include "app/core/AeroManager.h"
#include "app/core/AppExitThread.h"
#include "app/core/ApplicationSettings.h"
#include "app/core/AutoUpdate.h"
#include "app/core/ControllerUpdateHost.h"
#include "app/core/ConfigurationManager.h"
#include "app/core/ControllerEventQueue.h"
#include "app/core/CredentialExchange.h"
#include "app/core/DesktopPlatform.h"
#include "app/core/DownloadManager.h"
#include "app/core/IListenerHost.h"
#include "app/core/IPrompts.h"
#include "app/core/IUiNotifier.h"
#include "app/core/LanguageManager.h"
#include "app/core/LoggingUiNotifier.h"
#include "app/core/ProviderEventListener.h"
#include "app/core/ServiceManager.h"
#include "app/core/SessionInfo.h"
#include "app/core/SessionSettings.h"
#include "app/core/CurtainManager.h"
#include "app/core/StopperThread.h"
#include "app/core/ViewerEventListener.h"
#include "app/core/WelcomeInfo.h"
#include "app/core/WhiteboardImage.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/base/LogFile.h"
#include "session/driver/SessionCommunicator.h"
#include "session/driver/WorkingConnectionList.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "session/transfer/FileTransferDispatcher.h"
#include "session/worker/CommThread.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmio {

class ContentEventHandlers;
class Panel;
class IWhiteboardPanel;
class ParticipantEventHandlers;
class ProgramEventHandlers;
class RemoteControlEventHandlers;
class SessionEventHandlers;

class Jux : public QObject, public ICommThreadHost, public ICommResultHandler, public IListenerHost {
    Q_OBJECT
public:
    static constexpr const char* Version = "4.3";
    // The longest welcome time an address may set.
    static constexpr int MaxWelcomeSeconds = 24 * 3600;

    struct Options {
        ConfigurationManager::Options configuration;
        // Makes the platform objects (null: X11). Called once by the constructor.
        std::function<std::unique_ptr<DesktopPlatform>(Log*)> platform;
        // The terminate socket's folder (empty: the user's runtime folder).
        QString runtimeFolder;
        // Seconds of each web-database exchange.
        int webTimeoutSeconds = CommThread::DefaultTimeoutSeconds;
        // Where the platform objects log (may be null: the connection log).
        Log* startupLog = nullptr;
        // The folder searched for provisioning files (empty: the program's folder).
        QString programFolder;
        // Opens a web page in the browser (null: the desktop's browser).
        std::function<bool(const QUrl&)> openUrl;
        // Leaves the event loop once the exit thread has ended (null: the application's
        // main loop, QCoreApplication::exit).
        std::function<void(int code)> quit;
    };

    // The controller of the running program; null before construction and after it ended.
    static Jux* instance();

    Jux();
    explicit Jux(Options options);
    // Stops what still runs (session driver, presenter control and screen, viewer control
    // and screen, request worker, terminate watch), then destroys the members.
    ~Jux() override;
    Jux(const Jux&) = delete;
    Jux& operator=(const Jux&) = delete;

    // Not owned; set before init. Null prompts answer every question with a cancel; a
    // null notifier logs.
    void setPrompts(IPrompts* prompts);
    void setUi(IUiNotifier* ui);
    IUiNotifier& ui() const { return *m_ui; }
    IPrompts* prompts() const { return m_prompts; }

    // --- Start-up (GUI thread, once) ---
    void init();
    void setUpEngines();
    void loadAutoSessionSettings();
    void applyProvisioningFiles();
    void openConnectionLog();
    void setConnectionLogEnabled(bool on);
    void joinFromFileName(const QStringList& arguments);
    // The text of one field of a start-up file name (see joinFromFileName).
    static QString decodeFileNameField(const QString& field);
    static bool looksLikeFilePath(const QString& argument);

    // --- Shut-down (GUI thread) ---
    // Sets the quitting flag, closes the panels and starts the exit thread (once).
    void exitApplication();
    bool isQuitting() override { return m_quitting.load(); }
    // The exit thread's steps, in their order (also what the destructor stops).
    std::vector<AppExitThread::Step> exitSteps();

    // --- The queue (any thread) ---
    void postEvent(int type, int64_t a = 0, int64_t b = 0);
    void post(std::unique_ptr<ControllerEvent> event) override;
    // GUI thread: one record to its family (the queue's handler).
    void dispatch(ControllerEvent& event);

    // --- State ---
    // The panel with this id (the main window's lookup); null when the panel does not
    // exist in this program or no window is set. GUI thread.
    Panel* panel(int id) const { return m_panelLookup ? m_panelLookup(id) : nullptr; }
    void setPanelLookup(std::function<Panel*(int)> lookup) { m_panelLookup = std::move(lookup); }
    // The whiteboard panel's message interface (null: no such panel); set by the program.
    IWhiteboardPanel* whiteboardPanel() const { return m_whiteboardLookup ? m_whiteboardLookup() : nullptr; }
    void setWhiteboardPanelLookup(std::function<IWhiteboardPanel*()> lookup) {
        m_whiteboardLookup = std::move(lookup);
    }
    ConfigurationManager& configuration() { return m_config; }
    SessionCommunicator& sessionDriver() { return m_driver; }
    ProviderCommunicator& presenterEngine() { return m_presenter; }
    ViewerCommunicator& viewerEngine() { return m_viewer; }
    ViewerDlg& viewerWindow() { return m_viewerWindow; }
    FileReceive& fileReceive() { return m_fileReceive; }
    FileSend& fileSend() { return m_fileSend; }
    FileTransferDispatcher& fileTransfer() { return m_fileTransfer; }
    CommThread& requestWorker() { return m_worker; }
    StopperThread& terminateWatch() { return m_stopper; }
    AppExitThread& exitThread() { return m_exit; }
    CredentialExchange& credentials() { return m_credentials; }
    SessionSettings& sessionSettings() { return m_sessionSettings; }
    SessionInfo& sessionInfo() { return m_sessionInfo; }
    WorkingConnectionList& workingConnectionList() { return m_connections; }
    ServiceManager& serviceManager() { return m_service; }
    AeroManager& aeroManager() { return m_aero; }
    LanguageManager& languages() { return m_languages; }
    WhiteboardImage& whiteboardLayer() { return m_whiteboard; }
    LogFile& connectionLog() { return m_log; }
    DesktopPlatform& platform() { return *m_platform; }
    QString productTitle() const { return m_productTitle; }
    QString buildStamp() const { return m_buildStamp; }
    bool enginesReady() const { return m_enginesReady; }
    bool isViewer() const { return m_isViewer.load(); }
    void setRoles(bool presenter, bool viewer);
    bool isDefaultAccount() const;
    void loadAccount();
    // A configuration that worked goes first in the working list (saved) and into the
    // saved proxy settings. Any thread.
    void saveWorkingConnection(const ProxyInfo& configuration) override;
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // The file-name join waiting for the account data.
    bool fileNameJoinPending() const { return m_fileNameJoinPending; }
    QString pendingSessionId() const { return m_sessionId; }
    QString pendingScreenName() const { return m_screenName; }
    QString pendingSessionPassword() const { return m_sessionPassword; }

    // --- ICommThreadHost (worker thread) ---
    Account account() override;
    QString webDbAddress() override;
    QString webDbMirrorAddress() override;
    std::vector<ProxyInfo> workingConnections() override;
    bool proxySettingsChanged() override;
    ProxyInfo takeSavedProxySettings() override;
    void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) override;
    void showBusy(const QString& text) override;
    void postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) override;

    // --- ICommResultHandler (GUI thread) ---
    void onReservationsReply(int type, const XmlNode& answer, int64_t tag) override;
    void onReservationsFailed(int type, const XmlNode& answer, int64_t tag, int result) override;
    void onProfilesReply(int type, const XmlNode& answer, int profileId) override;
    void onProfilesRequestFailed(int type, const XmlNode& answer, int result) override;
    void onDownloadFinished(int64_t tag, const char* data, int length) override;
    void onRegistrationReply(const XmlNode& answer) override;
    void onRegistrationFailed(int result) override;
    void onVersionInfo(const XmlNode& answer) override;
    void onUpdateCheckFailed(int result) override;
    bool askConnectionFailure(std::function<void(bool retry)> done) override;

    // --- IListenerHost (engine threads) ---
    int sessionState() const override { return m_driver.sessionState(); }
    bool isPresenter() const override { return m_isPresenter.load(); }
    int participantCount() const override;
    int presenterId() const override { return m_driver.presenterId(); }
    int remoteControllerId() const override { return m_presenter.remoteController(); }
    bool hasRemoteControlGrant() const override { return m_viewer.isRemoteControlled(); }
    bool groupChatAllowed() const override { return m_groupChatAllowed.load(); }
    int colourMode() const override { return m_colourMode.load(); }
    void setColourMode(int mode) override { m_colourMode.store(mode); }
    WelcomeInfo& welcome() override { return m_welcome; }
    ICurtain& curtain() override { return m_curtain; }
    CurtainManager& curtainManager() { return m_curtain; }
    // The presenter's curtain choices as the controller keeps them.
    CurtainManager::Choices curtainChoices() const;
    // Starts the welcome image with the file and the time of the settings (a presenter
    // session was created, or the organizer was left alone in it).
    void startWelcomeImage();

    // --- Updates and branding (GUI thread) ---
    // The update check, at most once until allowUpdateCheck() (the settings page, which
    // also marks its own checks as manual through autoUpdate().setManualCheck).
    void checkForUpdates();
    void allowUpdateCheck() { m_updateChecked = false; }
    // A check ended: the settings page's button may be used again (updateCheckEnded).
    void enableCheckForUpdatesButton();
    // Version and build, joined by a point.
    QString versionString() const { return m_version + QLatin1Char('.') + m_buildStamp; }
    // Opens an http or https address in the browser; anything else is refused.
    bool openWebPage(const QString& address);
    AutoUpdate& autoUpdate() { return m_autoUpdate; }
    DownloadManager& downloads() { return m_downloads; }
    // The account's branding addresses arrived (with the account data): the welcome time
    // a welcome address may carry after "?...:" is stored, and the downloads start.
    void onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen, const QString& companyLogo);
    QImage whiteboardImage() const override { return m_whiteboard.get(); }
    QRect whiteboardSource() const override;
    bool isInputDesktopOurs() const override;
    void setRemoteClipboardText(const String& hexText) override;
    void sendRoutedMessage(int subtype, int targetId, const char* data, int length) override;
    Log* log() const override { return const_cast<LogFile*>(&m_log); }

    // Where received clipboard text goes (the application object); GUI thread, before init.
    void setClipboardSink(std::function<void(const String&)> sink) { m_clipboardSink = std::move(sink); }

signals:
    void updateAllowedPanels();
    // The settings page's update button may be used again.
    void updateCheckEnded();

public slots:
    void onSendFileToPresenter();
    void onSendAltF4();
    void onClearScheduledSessionsList();
    void onQuitApplication();

private:
    friend class ContentEventHandlers;
    friend class ParticipantEventHandlers;
    friend class ProgramEventHandlers;
    friend class RemoteControlEventHandlers;
    friend class SessionEventHandlers;

    void stopEverything();
    void resetSessionState();

    Options m_options;
    LogFile m_log;
    ConfigurationManager m_config;
    std::unique_ptr<DesktopPlatform> m_platform;
    LoggingUiNotifier m_loggingUi;
    IUiNotifier* m_ui;
    IPrompts* m_prompts = nullptr;

    // Session state as the user interface sees it.
    std::atomic<bool> m_isPresenter{false};
    std::atomic<bool> m_isViewer{false};
    std::atomic<bool> m_groupChatAllowed{true};
    std::atomic<int> m_colourMode{2};
    std::atomic<bool> m_quitting{false};
    int m_pictureQuality = 2;
    int m_startMode = 0;
    bool m_presenterKnown = false;
    bool m_settingsRefresh = true;
    bool m_curtainFlags[5] = {true, true, true, true, true};
    QString m_scheduledSessionKey;
    QString m_sessionId;
    QString m_sessionPassword;
    QString m_screenName;
    bool m_fileNameJoinPending = false;
    bool m_enginesReady = false;
    bool m_updateChecked = false;
    bool m_quitDone = false;
    QString m_version = QString::fromLatin1(Version);
    QString m_buildStamp;
    QString m_productTitle;

    // The automatic start and join.
    int64_t m_autoCreateTime = 0;
    QString m_autoCreateKey, m_autoCreatePassword, m_autoCreateScreenName;
    int64_t m_autoJoinTime = 0;
    QString m_autoJoinKey, m_autoJoinPassword, m_autoJoinScreenName;

    // The account (read by the worker too).
    mutable std::mutex m_accountLock;
    QString m_accountUserName;
    QString m_accountPasswordHash;
    QString m_displayName;

    SessionSettings m_sessionSettings;
    SessionInfo m_sessionInfo;
    ApplicationSettings m_applicationSettings;
    WelcomeInfo m_welcome;
    WorkingConnectionList m_connections;
    LanguageManager m_languages;
    AeroManager m_aero;
    ServiceManager m_service;
    WhiteboardImage m_whiteboard;
    std::function<void(const String&)> m_clipboardSink;
    std::function<Panel*(int)> m_panelLookup;
    std::function<IWhiteboardPanel*()> m_whiteboardLookup;

    // Engines and their threads.
    DesktopMonitor m_desktop;
    CurtainManager m_curtain;
    SessionCommunicator m_driver;
    FileReceive m_fileReceive; // file-transfer callbacks as Qt signals
    FileSend m_fileSend;
    FileTransferDispatcher m_fileTransfer{m_driver};
    DriverPresenterSession m_presenterLink;
    DriverViewerSession m_viewerLink;
    ProviderCommunicator m_presenter;
    ViewerCommunicator m_viewer;
    ViewerDlg m_viewerWindow;
    ProviderEventListener m_providerListener;
    ViewerEventListener m_viewerListener;
    CommThread m_worker;
    ControllerUpdateHost m_updateHost{*this};
    AutoUpdate m_autoUpdate{m_updateHost};
    DownloadManager m_downloads;
    StopperThread m_stopper;
    AppExitThread m_exit;

    CredentialExchange m_credentials;
    ControllerEventQueue m_queue;
    std::unique_ptr<SessionEventHandlers> m_sessionHandlers;
    std::unique_ptr<ParticipantEventHandlers> m_participantHandlers;
    std::unique_ptr<RemoteControlEventHandlers> m_remoteControlHandlers;
    std::unique_ptr<ContentEventHandlers> m_contentHandlers;
    std::unique_ptr<ProgramEventHandlers> m_programHandlers;
};

} // namespace velmio
