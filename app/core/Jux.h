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
#include "app/core/ConfigurationManager.h"
#include "app/core/ControllerEventQueue.h"
#include "app/core/ControllerUpdateHost.h"
#include "app/core/CredentialExchange.h"
#include "app/core/CurtainManager.h"
#include "app/core/DesktopPlatform.h"
#include "app/core/DownloadManager.h"
#include "app/core/IListenerHost.h"
#include "app/core/IPrompts.h"
#include "app/core/IUiNotifier.h"
#include "app/core/KeyCombinationInjector.h"
#include "app/core/LanguageManager.h"
#include "app/core/LoggingUiNotifier.h"
#include "app/core/ProviderEventListener.h"
#include "app/core/ServiceManager.h"
#include "app/core/SessionInfo.h"
#include "app/core/StopperThread.h"
#include "app/core/ViewerEventListener.h"
#include "app/core/WelcomeInfo.h"
#include "app/core/WhiteboardImage.h"
#include "app/messages/SessionSettings.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/protocol/ColorManager.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/base/LogFile.h"
#include "platform/IInputInjector.h"
#include "session/driver/SessionCommunicator.h"
#include "session/driver/WorkingConnectionList.h"
#include "session/recorder/SessionRecorder.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "session/transfer/FileTransferDispatcher.h"
#include "session/worker/CommThread.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmio {

class ContentEventHandlers;
class IInputInjector;
class Panel;
class IWhiteboardPanel;
class ParticipantEventHandlers;
class ProfileAnswers;
class ProgramEventHandlers;
class RemoteControlEventHandlers;
class SessionEventHandlers;
class SessionLifecycle;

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
        // Makes the injector of the key combinations viewers send (null: XTest on the
        // display). Called once by the constructor.
        std::function<std::unique_ptr<IInputInjector>(Log*)> keyInjector;
        // Whether init starts the one-second tick of the timed start and join (the tray's
        // tick, until the tray exists).
        bool autoSessionTick = true;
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

    // --- The presenter's preview window (GUI thread; the tray's entry) ---
    // Shows it (presenting only) or hides it; hideBackMonitor hides it when shown.
    void toggleBackMonitor();
    void hideBackMonitor();
    bool isBackMonitorVisible() const { return m_ui->isBackMonitorVisible(); }
    // The sign-up offer after a session (see DialogHooks::signUpOffer): false when sign-up
    // is not offered (an own account, no form), and then nothing was shown.
    bool offerSignUp(bool quitAfter);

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
    // The program's main window: the viewer window is placed beside it (null: none).
    void setMainWindowWidget(QWidget* window) { m_mainWindowWidget = window; }
    // The whiteboard panel's message interface (null: no such panel); set by the program.
    IWhiteboardPanel* whiteboardPanel() const { return m_whiteboardLookup ? m_whiteboardLookup() : nullptr; }
    void setWhiteboardPanelLookup(std::function<IWhiteboardPanel*()> lookup) { m_whiteboardLookup = std::move(lookup); }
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
    // The session mode the panels read: 0 no session, 1 presenting, 2 viewing. A change is
    // told to the user interface.
    int sessionMode() const { return m_sessionMode; }
    void setSessionMode(int mode);
    int startMode() const { return m_startMode; }
    QString sessionId() const { return m_sessionId; }
    QString screenName() const { return m_screenName; }
    QString statusText() const { return m_statusText; }
    QString sessionText() const { return m_sessionText; }
    QImage presenterLogo() const { return m_presenterLogo; }
    bool isAwaitingPresenter() const { return m_awaitingPresenter; }
    bool autoSessionStarted() const { return m_autoSessionStarted; }
    int acceptedSwitchMode() const { return m_acceptedSwitchMode; }
    ColorManager& colorManager() { return *m_colors; }
    ApplicationSettings& applicationSettings() { return m_applicationSettings; }
    // The error text kept for a server error code (see SessionErrorTexts); taken once.
    void setServerErrorText(int code, const QString& text);
    QString takeErrorText();

    // --- Recording (GUI thread) ---
    // The session's recorder: the driver and both engines offer it every message.
    ISessionRecorder& recorder() { return m_recorder; }
    bool isRecording() { return m_recorder.isRecording(); }
    // Starts recording into folder; an empty folder: the recorder's own, else the default
    // recordings folder (then stored as RECORDER_FOLDER). A recording that could not begin
    // is logged and leaves the recorder idle.
    void startRecording(const QString& folder);
    void stopRecording();
    // Stops a recording, else starts one in the folder of the settings (SAVED_REC_LOCATION).
    void toggleRecording();
    // A session begins: any recording ends, the recorder learns the session id (its digits
    // name the file) and both engines, and forgets the cursor shapes of the last session.
    void prepareRecorder(const QString& sessionId);

    // --- The handler families and what they offer the user interface (GUI thread) ---
    // Start, join, leave, end, the reset after a session, the timed start and join.
    SessionLifecycle& sessions() { return *m_lifecycle; }
    // Participants, roles, the presenter and organizer switches.
    ParticipantEventHandlers& participants() { return *m_participantHandlers; }
    // Remote control: grant, stop, deny, key combinations, pause.
    RemoteControlEventHandlers& remoteControl() { return *m_remoteControlHandlers; }
    // Content messages and what they need: colours, names, status signs, settings.
    ContentEventHandlers& content() { return *m_contentHandlers; }
    SessionEventHandlers& sessionEvents() { return *m_sessionHandlers; }
    ProfileAnswers& profileAnswers() { return *m_profileAnswers; }
    KeyCombinationInjector& keyCombinations() { return *m_keys; }
    // Told each record that passed the sender check, just before its handler runs (tests
    // and traces); may be null.
    void setEventObserver(std::function<void(const ControllerEvent&)> observer) {
        m_eventObserver = std::move(observer);
    }
    // The program's dialogs that take some events (the waiting lounge, the sign-up answer,
    // the update download). An unset hook: the event is only logged. GUI thread.
    struct DialogHooks {
        std::function<void(const QByteArray& sessionXml)> sessionReserved;
        std::function<void(const XmlNode& answer)> registrationReply;
        std::function<void(int result)> registrationFailed;
        std::function<void(const UpdateInfo& info)> updateDialog;
        // The sign-up form after a session; quitAfter: the program ends once the form is
        // done. Returns whether the form was shown (false: nothing to offer).
        std::function<bool(bool quitAfter)> signUpOffer;
    };
    void setDialogHooks(DialogHooks hooks) { m_dialogHooks = std::move(hooks); }
    const DialogHooks& dialogHooks() const { return m_dialogHooks; }
    bool isDefaultAccount() const;
    void loadAccount();
    // A configuration that worked goes first in the working list (saved) and into the
    // saved proxy settings. Any thread.
    void saveWorkingConnection(const ProxyInfo& configuration) override;
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // The account's data arrived (the profile list): the branding downloads start, and a
    // join that came with the program's file name starts now, once.
    void onAccountDataLoaded();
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
    void setGroupChatAllowed(bool allowed) { m_groupChatAllowed.store(allowed); }
    int colourMode() const override { return m_colourMode.load(); }
    void setColourMode(int mode) override { m_colourMode.store(mode); }
    WelcomeInfo& welcome() override { return m_welcome; }
    ICurtain& curtain() override { return m_curtain; }
    CurtainManager& curtainManager() { return m_curtain; }
    DesktopMonitor& desktopMonitor() { return m_desktop; }
    // The presenter's curtain choices as the controller keeps them.
    CurtainManager::Choices curtainChoices() const;
    // One of them by the curtain's fixed row: 0 new applications shown; 1 desktop, 2 taskbar
    // and system windows, 3 wallpaper, 4 own windows hidden. Other rows are ignored.
    void setCurtainChoice(int row, bool value);
    // What a profile or the session's settings let viewers see: taken into the curtain
    // choices, then (after a fresh CurtainManager::init when asked) into the curtain's fixed
    // rows 0-4, in that order.
    void applyApplicationSelection(const ApplicationSelectionPreferences& shown, bool initCurtain);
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
    QImage whiteboardImage() const override { return const_cast<WhiteboardImage&>(m_whiteboard).take(); }
    bool whiteboardInGrab() const override;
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
    friend class ProfileAnswers;
    friend class ProgramEventHandlers;
    friend class RemoteControlEventHandlers;
    friend class SessionEventHandlers;
    friend class SessionLifecycle;

    void stopEverything();
    void resetSessionState();
    // The presenter-switch and remote-control fields of a new session.
    void resetSwitchState();
    // Detach an engine from the session driver, unless the program is quitting: then the
    // exit thread is stopping the engine's channel threads, and waiting here for them to
    // leave their relay could wait for ever.
    void detachPresenter();
    void detachViewer();
    void onAutoSessionTick();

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

    // The session as the user interface sees it (GUI thread).
    int m_sessionMode = 0;
    QString m_errorText;
    QString m_statusText;
    QString m_sessionText;
    QImage m_presenterLogo;
    bool m_sessionEnded = false;
    bool m_awaitingPresenter = false;
    bool m_failureDialogOnCancel = true;
    bool m_autoSessionStarted = false;
    int m_acceptedSwitchMode = 0;
    int m_acceptedSwitchFrom = 0;
    int m_remoteControlGrantee = 0;
    IPrompts::Ticket m_switchQuestion = 0;
    IPrompts::Ticket m_remoteControlQuestion = 0;
    QPoint m_pauseCursor;

    // The automatic start and join.
    int64_t m_autoCreateLastStart = 0;
    int64_t m_autoJoinLastStart = 0;
    int64_t m_autoJoinTimeStamp = 0;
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
    std::function<void(const ControllerEvent&)> m_eventObserver;
    DialogHooks m_dialogHooks;
    std::unique_ptr<ColorManager> m_colors;
    std::unique_ptr<IInputInjector> m_keyInjector;
    std::unique_ptr<KeyCombinationInjector> m_keys;
    QTimer m_autoSessionTick;
    std::function<Panel*(int)> m_panelLookup;
    QPointer<QWidget> m_mainWindowWidget;
    std::function<IWhiteboardPanel*()> m_whiteboardLookup;

    // Engines and their threads.
    DesktopMonitor m_desktop;
    CurtainManager m_curtain;
    SessionRecorder m_recorder; // before the driver and the engines, which offer it their messages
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
    std::unique_ptr<SessionLifecycle> m_lifecycle;
    std::unique_ptr<ProfileAnswers> m_profileAnswers;
};

} // namespace velmio
