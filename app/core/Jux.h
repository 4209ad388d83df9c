#pragma once
// Jux: the session controller. One object, held by the application object, reached through
// Jux::instance(). It owns the configuration, the platform objects, the session driver,
// both engines and the viewer window, the web-request worker, the terminate watch and the
// exit thread, and it is the only way results of worker threads reach the user interface:
// they post event records (ControllerEvent) to its queue, which the GUI thread drains,
// handing each record to one family of handlers.
//
// The controller keeps the queue, the dispatch, the start-up and the shut-down. The state
// of a session belongs to the objects that write it (SessionState, PresenterSwitch,
// TimedSessions, AccountState, the ParticipantList, the remote-control handlers); the
// families and hosts receive their collaborators in their constructors. The operations
// below that name another object's work forward to it.
//
// Life: construct (GUI thread, after the QApplication), init() once (starts the seven
// worker threads), the event loop, exitApplication() (or a terminate request) which starts
// the exit thread; the destructor stops whatever still runs, in the same order.
//
// Threads: the GUI thread calls everything except postEvent, post and isQuitting (any
// thread). Questions to the user go through IPrompts, never a nested event loop.

#include "app/core/AccountState.h"
#include "app/core/AeroManager.h"
#include "app/core/AppExitThread.h"
#include "app/core/ApplicationSettings.h"
#include "app/core/AutoUpdate.h"
#include "app/core/ConfigurationManager.h"
#include "app/core/ContentEventHandlers.h"
#include "app/core/ControllerEventQueue.h"
#include "app/core/ControllerListenerHost.h"
#include "app/core/ControllerOutlets.h"
#include "app/core/ControllerUpdateHost.h"
#include "app/core/CredentialExchange.h"
#include "app/core/CurtainChoiceStore.h"
#include "app/core/CurtainManager.h"
#include "app/core/DesktopPlatform.h"
#include "app/core/DownloadManager.h"
#include "app/core/FileNameJoin.h"
#include "app/core/IControllerLoop.h"
#include "app/core/KeyCombinationInjector.h"
#include "app/core/LanguageManager.h"
#include "app/core/ParticipantEventHandlers.h"
#include "app/core/ParticipantList.h"
#include "app/core/PresenterSwitch.h"
#include "app/core/ProfileAnswers.h"
#include "app/core/ProgramEventHandlers.h"
#include "app/core/ProviderEventListener.h"
#include "app/core/RecordingCommands.h"
#include "app/core/RemoteControlEventHandlers.h"
#include "app/core/RequestWorkerHost.h"
#include "app/core/ServiceManager.h"
#include "app/core/SessionColours.h"
#include "app/core/SessionEventHandlers.h"
#include "app/core/SessionInfo.h"
#include "app/core/SessionLifecycle.h"
#include "app/core/SessionSettings.h"
#include "app/core/SessionState.h"
#include "app/core/StopperThread.h"
#include "app/core/TimedSessions.h"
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
#include "platform/IInputInjector.h"
#include "session/driver/SessionCommunicator.h"
#include "session/driver/WorkingConnectionList.h"
#include "session/recorder/SessionRecorder.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "session/transfer/FileTransferDispatcher.h"
#include "session/worker/CommThread.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace velmio {

class Panel;

class Jux : public QObject, public IControllerLoop {
    Q_OBJECT
public:
    static constexpr const char* Version = "4.3";
    static constexpr int MaxWelcomeSeconds = RequestWorkerHost::MaxWelcomeSeconds;
    using DialogHooks = velmio::DialogHooks;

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
    void setPrompts(IPrompts* prompts) { m_out.setPrompts(prompts); }
    void setUi(IUiNotifier* ui) { m_out.setUi(ui); }
    IUiNotifier& ui() const { return m_out.ui(); }
    IPrompts* prompts() const { return m_out.prompts(); }
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // --- Start-up (GUI thread, once) ---
    void init();
    void setUpEngines();
    void loadAutoSessionSettings() { m_timed.load(m_config); }
    void applyProvisioningFiles();
    void openConnectionLog();
    void setConnectionLogEnabled(bool on);
    void joinFromFileName(const QStringList& arguments) { m_fileNameJoin.fromArguments(arguments); }
    void loadAccount() { m_account.load(m_config); }
    bool isDefaultAccount() const { return m_account.isDefault(m_config.installation()); }

    // --- Shut-down (GUI thread) ---
    // Sets the quitting flag, closes the panels and starts the exit thread (once).
    void exitApplication() override;
    void exitApplicationSoon() override;
    bool isQuitting() override { return m_quitting.load(); }
    // The exit thread's steps, in their order (also what the destructor stops).
    std::vector<AppExitThread::Step> exitSteps();

    // --- The queue (any thread) ---
    void postEvent(int type, int64_t a = 0, int64_t b = 0) override;
    void post(std::unique_ptr<ControllerEvent> event) override;
    // GUI thread: one record to its family (the queue's handler), after the sender check.
    void dispatch(ControllerEvent& event);
    // Told each record that passed the sender check, just before its handler runs (tests
    // and traces); may be null.
    void setEventObserver(std::function<void(const ControllerEvent&)> observer) {
        m_eventObserver = std::move(observer);
    }

    // --- What the program sets and reads (GUI thread) ---
    // The panel with this id (the main window's lookup); null when the panel does not
    // exist in this program or no window is set.
    Panel* panel(int id) const { return m_panelLookup ? m_panelLookup(id) : nullptr; }
    void setPanelLookup(std::function<Panel*(int)> lookup) { m_panelLookup = std::move(lookup); }
    void setMainWindowWidget(QWidget* window) { m_out.setMainWindowWidget(window); }
    IWhiteboardPanel* whiteboardPanel() const { return m_out.whiteboardPanel(); }
    void setWhiteboardPanelLookup(std::function<IWhiteboardPanel*()> lookup) {
        m_out.setWhiteboardPanelLookup(std::move(lookup));
    }
    void setDialogHooks(DialogHooks hooks) { m_out.setDialogHooks(std::move(hooks)); }
    const DialogHooks& dialogHooks() const { return m_out.dialogHooks(); }
    // Where received clipboard text goes (the application object); before init.
    void setClipboardSink(std::function<void(const String&)> sink) { m_listenerHost.setClipboardSink(std::move(sink)); }
    void toggleBackMonitor();
    void hideBackMonitor() { m_out.hideBackMonitor(); }
    bool isBackMonitorVisible() const { return m_out.ui().isBackMonitorVisible(); }
    bool offerSignUp(bool quitAfter) { return m_lifecycle.offerSignUp(quitAfter); }
    QString productTitle() const { return m_productTitle; }
    QString buildStamp() const { return m_buildStamp; }
    QString versionString() const { return m_version + QLatin1Char('.') + m_buildStamp; }
    bool enginesReady() const { return m_enginesReady; }

    // --- The session's state, read (the objects that hold it change it) ---
    const SessionState& state() const { return m_state; }
    bool isPresenter() const { return m_state.isPresenter(); }
    bool isViewer() const { return m_state.isViewer(); }
    void setRoles(bool presenter, bool viewer) { m_state.setRoles(presenter, viewer); }
    int sessionMode() const { return m_state.sessionMode(); }
    void setSessionMode(int mode) { m_state.setSessionMode(mode); }
    int startMode() const { return m_state.startMode(); }
    QString sessionId() const { return m_state.sessionId(); }
    QString screenName() const { return m_state.screenName(); }
    QString statusText() const { return m_state.statusText(); }
    bool isAwaitingPresenter() const { return m_state.isAwaitingPresenter(); }
    bool groupChatAllowed() const { return m_state.groupChatAllowed(); }
    void setGroupChatAllowed(bool allowed) { m_state.setGroupChatAllowed(allowed); }
    void setColourMode(int mode) { m_state.setColourMode(mode); }
    int sessionState() const { return m_driver.sessionState(); }
    QString sessionText() const { return m_contentHandlers.sessionText(); }
    QImage presenterLogo() const { return m_contentHandlers.presenterLogo(); }
    bool autoSessionStarted() const { return m_timed.sessionStarted(); }
    int acceptedSwitchMode() const { return m_switch.acceptedMode(); }
    bool fileNameJoinPending() const { return m_fileNameJoin.pending(); }
    QString pendingSessionId() const { return m_state.sessionId(); }
    QString pendingScreenName() const { return m_state.screenName(); }
    QString pendingSessionPassword() const { return m_state.sessionPassword(); }
    ParticipantList& participantList() { return m_participants; }
    ColorManager& colorManager() { return m_colours.current(); }

    // --- The parts the program's panels and dialogs drive ---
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
    ServiceManager& serviceManager() { return m_service; }
    AeroManager& aeroManager() { return m_aero; }
    LanguageManager& languages() { return m_languages; }
    WhiteboardImage& whiteboardLayer() { return m_whiteboard; }
    LogFile& connectionLog() { return m_log; }
    DesktopPlatform& platform() { return *m_platform; }
    ApplicationSettings& applicationSettings() { return m_applicationSettings; }
    WelcomeInfo& welcome() { return m_welcome; }
    CurtainManager& curtainManager() { return m_curtain; }
    DesktopMonitor& desktopMonitor() { return m_desktop; }
    AutoUpdate& autoUpdate() { return m_autoUpdate; }
    DownloadManager& downloads() { return m_downloads; }
    ISessionRecorder& recorder() { return m_recorder; }
    QRect whiteboardSource() const { return m_listenerHost.whiteboardSource(); }
    // What the engines' listeners and the presenter's frame filter ask of the controller.
    IListenerHost& listenerHost() { return m_listenerHost; }
    void sendRoutedMessage(int subtype, int targetId, const char* data, int length) {
        m_driver.sendRoutedMessage(subtype, targetId, data, length);
    }
    void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) {
        m_credentials.request(host, port, type, user, userSize, password, passwordSize, domain, domainSize);
    }

    // --- The handler families and what they offer the user interface (GUI thread) ---
    SessionLifecycle& sessions() { return m_lifecycle; }
    ParticipantEventHandlers& participants() { return m_participantHandlers; }
    RemoteControlEventHandlers& remoteControl() { return m_remoteControlHandlers; }
    ContentEventHandlers& content() { return m_contentHandlers; }
    SessionEventHandlers& sessionEvents() { return m_sessionHandlers; }
    ProfileAnswers& profileAnswers() { return m_profileAnswers; }
    KeyCombinationInjector& keyCombinations() { return *m_keys; }

    // --- Recording (RecordingCommands) ---
    bool isRecording() { return m_recording.isRecording(); }
    void startRecording(const QString& folder) { m_recording.start(folder); }
    void stopRecording() { m_recording.stop(); }
    void toggleRecording() { m_recording.toggle(); }
    void prepareRecorder(const QString& sessionId) { m_recording.prepare(sessionId); }

    // --- The curtain and the welcome image (CurtainChoiceStore, SessionLifecycle) ---
    CurtainManager::Choices curtainChoices() const { return m_curtainChoices.choices(); }
    void setCurtainChoice(int row, bool value) { m_curtainChoices.setChoice(row, value); }
    void applyApplicationSelection(const ApplicationSelectionPreferences& shown, bool initCurtain) {
        m_curtainChoices.applySelection(shown, initCurtain);
    }
    void startWelcomeImage() { m_lifecycle.startWelcomeImage(); }

    // --- Updates and branding (GUI thread) ---
    // The update check, at most once until allowUpdateCheck() (the settings page, which
    // also marks its own checks as manual through autoUpdate().setManualCheck).
    void checkForUpdates();
    void allowUpdateCheck() { m_updateChecked = false; }
    // A check ended: the settings page's button may be used again (updateCheckEnded).
    void enableCheckForUpdatesButton() { emit updateCheckEnded(); }
    bool openWebPage(const QString& address) { return m_out.openWebPage(address); }
    // The scheduler's answers: this configuration has no scheduler panel to take them.
    void onReservationsReply(int type, const XmlNode& answer, int64_t tag) {
        m_workerHost.onReservationsReply(type, answer, tag);
    }
    void onReservationsFailed(int type, const XmlNode& answer, int64_t tag, int result) {
        m_workerHost.onReservationsFailed(type, answer, tag, result);
    }
    void onAccountDataLoaded() { m_workerHost.onAccountDataLoaded(); }
    void onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen, const QString& companyLogo) {
        m_workerHost.onAccountDataLoaded(waitingLounge, welcomeScreen, companyLogo);
    }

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
    void stopEverything();
    void onAutoSessionTick();

    Options m_options;
    LogFile m_log;
    ConfigurationManager m_config;
    std::unique_ptr<DesktopPlatform> m_platform;
    ControllerOutlets m_out;
    std::atomic<bool> m_quitting{false};
    bool m_enginesReady = false;
    bool m_updateChecked = false;
    bool m_quitDone = false;
    QString m_version = QString::fromLatin1(Version);
    QString m_buildStamp;
    QString m_productTitle;

    // The state, each group with the one object that writes it.
    SessionState m_state{m_out};
    PresenterSwitch m_switch;
    TimedSessions m_timed;
    AccountState m_account;
    ParticipantList m_participants;
    SessionColours m_colours;
    FileNameJoin m_fileNameJoin{m_state, m_config, m_out};

    SessionSettings m_sessionSettings;
    SessionInfo m_sessionInfo;
    ApplicationSettings m_applicationSettings;
    WelcomeInfo m_welcome;
    WorkingConnectionList m_connections;
    LanguageManager m_languages;
    AeroManager m_aero;
    ServiceManager m_service;
    WhiteboardImage m_whiteboard;
    std::function<void(const ControllerEvent&)> m_eventObserver;
    std::function<Panel*(int)> m_panelLookup;
    std::unique_ptr<IInputInjector> m_keyInjector;
    std::unique_ptr<KeyCombinationInjector> m_keys;
    QTimer m_autoSessionTick;

    // Engines and their threads.
    DesktopMonitor m_desktop;
    CurtainManager m_curtain;
    CurtainChoiceStore m_curtainChoices{m_curtain};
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
    ControllerListenerHost m_listenerHost;
    ProviderEventListener m_providerListener{m_listenerHost};
    ViewerEventListener m_viewerListener{m_listenerHost};
    RecordingCommands m_recording{m_recorder, m_config, m_presenter, m_viewer, m_out};
    RequestWorkerHost m_workerHost;
    CommThread m_worker{m_workerHost};
    ControllerUpdateHost m_updateHost;
    AutoUpdate m_autoUpdate{m_updateHost};
    DownloadManager m_downloads;
    StopperThread m_stopper;
    AppExitThread m_exit;
    CredentialExchange m_credentials;
    ControllerEventQueue m_queue;

    // The handler families hold references to each other; none uses another before all
    // are constructed.
    SessionLifecycle m_lifecycle;
    ProfileAnswers m_profileAnswers;
    SessionEventHandlers m_sessionHandlers;
    ParticipantEventHandlers m_participantHandlers;
    RemoteControlEventHandlers m_remoteControlHandlers;
    ContentEventHandlers m_contentHandlers;
    ProgramEventHandlers m_programHandlers;
};

} // namespace velmio
