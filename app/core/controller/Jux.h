#pragma once
// Jux: the session controller, owned by the application object (Application::controller),
// which lends it to the program's windows; nothing reaches it through a global. It owns the
// platform objects, the session driver with both engines and the viewer window
// (SessionEngines), the web-request worker, the terminate watch and the exit thread, and the
// handler families (HandlerFamilies), and keeps the queue through which worker threads reach
// the user interface (the GUI thread hands each record to one family), the start-up and the
// shut-down. A session's state belongs to the objects that write it (SessionState to the
// session's life, ParticipantList to the participant family, PresenterSwitch, TimedSessions,
// AccountState); the controller reads the first two through const views and the operations
// below that name their work forward to their owners.
//
// Life: construct (GUI thread, after the QApplication), init() once (starts the engines'
// threads, the request worker and the terminate watch), the event loop, exitApplication()
// (or a terminate request) which starts the exit thread; the destructor stops whatever still
// runs, in the same order. Threads: the GUI thread, except postEvent, post, admits and
// isQuitting (any thread). Nothing throws.

#include "app/core/controller/AppExitThread.h"
#include "app/core/controller/ControllerOptions.h"
#include "app/core/controller/ControllerRecords.h"
#include "app/core/controller/CredentialExchange.h"
#include "app/core/controller/RequestWorkerHost.h"
#include "app/core/controller/SessionEngines.h"
#include "app/core/controller/StopperThread.h"
#include "app/core/curtain/CurtainChoiceStore.h"
#include "app/core/desktop/KeyCombinationInjector.h"
#include "app/core/desktop/ServiceManager.h"
#include "app/core/events/ControllerEventQueue.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/HandlerFamilies.h"
#include "app/core/handlers/RecordingCommands.h"
#include "app/core/listeners/ControllerListenerHost.h"
#include "app/core/listeners/FileReceiveListener.h"
#include "app/core/listeners/ProviderEventListener.h"
#include "app/core/listeners/ViewerEventListener.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/FileNameJoin.h"
#include "app/core/session/PresenterSwitch.h"
#include "app/core/session/SessionColours.h"
#include "app/core/session/TimedSessions.h"
#include "app/core/settings/AccountState.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/core/update/AutoUpdate.h"
#include "app/core/update/ControllerUpdateHost.h"
#include "app/core/update/DownloadManager.h"
#include "foundation/base/LogFile.h"
#include "foundation/base/LogThrottle.h"

#include <QObject>
#include <QTimer>

#include <atomic>

namespace velmio {

class Panel;

class Jux : public QObject, public IControllerLoop {
    Q_OBJECT
public:
    static constexpr const char* Version = "4.3";
    using DialogHooks = velmio::DialogHooks;
    using Options = ControllerOptions;

    // The configuration is the application's; it outlives the controller.
    Jux(ConfigurationManager& config, Options options);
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
    void setStandInMainWindowVisible(bool visible) { m_out.setStandInMainWindowVisible(visible); }
    IPrompts* prompts() const { return m_out.prompts(); }
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // --- Start-up (GUI thread, once) ---
    void init();
    void setUpEngines();
    void applyProvisioningFiles();
    void setConnectionLogEnabled(bool on);
    // A session named by the program's file name among the arguments waits for the
    // account data (fileNameJoinPending).
    void joinFromFileName(const QStringList& arguments);
    void loadAccount() { m_account.load(m_config); }
    bool isDefaultAccount() const { return m_account.isDefault(m_config.installation()); }

    // --- Shut-down (GUI thread) ---
    // Sets the quitting flag, closes the panels and starts the exit thread (once).
    void exitApplication() override;
    void exitApplicationSoon() override;
    void announceAllowedPanels() override { emit updateAllowedPanels(); }
    bool isQuitting() override { return m_quitting.load(); }
    // The exit thread's steps, in their order (also what the destructor stops).
    std::vector<AppExitThread::Step> exitSteps();

    // --- The queue (any thread) ---
    void postEvent(int type, int64_t a = 0, int64_t b = 0) override;
    void post(std::unique_ptr<ControllerEvent> event) override;
    bool admits(int sender, int64_t bytes) override;
    // GUI thread: one record to its family (the queue's handler), after the sender check.
    void dispatch(ControllerEvent& event);
    // Told each record that passed the sender check, just before its handler runs (tests
    // and traces); may be null.
    void setEventObserver(std::function<void(const ControllerEvent&)> observer) {
        m_eventObserver = std::move(observer);
    }
    // Told every whole frame the viewer window drew, on the viewer's screen thread (see
    // ViewerDlg::setFrameObserver): for traces of what a viewer showed; may be null.
    void setViewerFrameObserver(ViewerDlg::FrameObserver observer) {
        m_engines.viewerWindow.setFrameObserver(std::move(observer));
    }

    // --- What the program sets and reads (GUI thread) ---
    // The panel with this id (the main window's lookup); null when the panel does not
    // exist in this program or no window is set.
    Panel* panel(int id) const { return m_panelLookup ? m_panelLookup(id) : nullptr; }
    void setPanelLookup(std::function<Panel*(int)> lookup) { m_panelLookup = std::move(lookup); }
    void setMainWindowWidget(QWidget* window) { m_out.setMainWindowWidget(window); }
    void setWhiteboardPanelLookup(std::function<IWhiteboardPanel*()> lookup) {
        m_out.setWhiteboardPanelLookup(std::move(lookup));
    }
    void setDialogHooks(DialogHooks hooks) { m_out.setDialogHooks(std::move(hooks)); }
    const DialogHooks& dialogHooks() const { return m_out.dialogHooks(); }
    // Where received clipboard text goes (the application object); before init.
    void setClipboardSink(std::function<void(const QString&)> sink) {
        m_listenerHost.setClipboardSink(std::move(sink));
    }
    void sendClipboard(const QString& text) { m_listenerHost.sendClipboard(text); }
    // The one sender of module messages: a kind and its value to one participant.
    const ModuleSender& messages() const { return m_messages; }
    void toggleBackMonitor() { m_out.toggleBackMonitor(isPresenter()); }
    void hideBackMonitor() { m_out.hideBackMonitor(); }
    bool isBackMonitorVisible() const { return m_out.ui().isBackMonitorVisible(); }
    bool offerSignUp(bool quitAfter) { return m_families.lifecycle.offerSignUp(quitAfter); }
    QString productTitle() const { return m_productTitle; }
    QString buildStamp() const { return m_buildStamp; }
    QString versionString() const { return QLatin1String(Version) + QLatin1Char('.') + m_buildStamp; }
    bool enginesReady() const { return m_enginesReady; }

    // --- The session's state, read (its owners change it: the session's life and the
    // participant family, through their transitions) ---
    const SessionState& state() const { return m_families.lifecycle.state(); }
    bool isPresenter() const { return state().isPresenter(); }
    bool isViewer() const { return state().isViewer(); }
    int sessionMode() const { return state().sessionMode(); }
    int startMode() const { return state().startMode(); }
    QString sessionId() const { return state().sessionId(); }
    QString screenName() const { return state().screenName(); }
    QString statusText() const { return state().statusText(); }
    bool isAwaitingPresenter() const { return state().isAwaitingPresenter(); }
    bool groupChatAllowed() const { return state().groupChatAllowed(); }
    int sessionState() const { return m_engines.driver.sessionState(); }
    QImage presenterLogo() const { return m_families.content.presenterLogo(); }
    bool autoSessionStarted() const { return m_timed.sessionStarted(); }
    bool fileNameJoinPending() const { return m_fileNameJoin.pending(); }
    QString pendingSessionPassword() const { return state().sessionPassword(); }
    const ParticipantList& participantList() const { return m_families.participants.participants(); }

    // --- The parts the program's panels and dialogs drive ---
    const SessionCommunicator& sessionDriver() const { return m_engines.driver; }
    const ProviderCommunicator& presenterEngine() const { return m_engines.presenter; }
    const ViewerCommunicator& viewerEngine() const { return m_engines.viewer; }
    const ViewerDlg& viewerWindow() const { return m_engines.viewerWindow; }
    const FileReceive& fileReceive() const { return m_engines.fileReceive; }
    const FileSend& fileSend() const { return m_engines.fileSend; }
    IFileTransferCommands& fileTransfer() { return m_engines.fileTransfer; }
    const CommThread& requestWorker() const { return m_worker; }
    const StopperThread& terminateWatch() const { return m_stopper; }
    const AppExitThread& exitThread() const { return m_exit; }
    const SessionSettings& sessionSettings() const { return m_records.sessionSettings; }
    const SessionInfo& sessionInfo() const { return m_records.sessionInfo; }
    const ServiceManager& serviceManager() const { return m_service; }
    const AeroManager& aeroManager() const { return m_records.aero; }
    // The whiteboard's picture, published by the whiteboard for the frames viewers get.
    const WhiteboardImage& whiteboardLayer() const { return m_records.whiteboard; }
    void publishWhiteboard(const QImage& image) { m_records.whiteboard.set(image); }
    void whenWhiteboardWanted(std::function<void()> publish) { m_records.whiteboard.whenTaken(std::move(publish)); }
    void setWhiteboardShown(bool shown) { m_records.whiteboard.setShownOnScreen(shown); }
    const ApplicationSettings& applicationSettings() const { return m_records.applicationSettings; }
    const WelcomeInfo& welcome() const { return m_records.welcome; }
    const CurtainManager& curtainManager() const { return m_engines.curtain; }
    ICurtainControls& curtain() { return m_engines.curtain; }
    const DownloadManager& downloads() const { return m_downloads; }
    void setWaitingLoungeTarget(DownloadManager::WaitingLoungeTarget* t) { m_downloads.setWaitingLoungeTarget(t); }
    // Where the session driver offers each message it sends (null: the controller's recorder).
    void recordMessagesTo(ISessionRecorder* r) { m_engines.driver.setRecorder(r ? r : &m_engines.recorder); }
    QRect whiteboardSource() const { return m_listenerHost.whiteboardSource(); }
    // What the presenter engine and the session driver report to the controller.
    ProviderCommunicator::EventListener& presenterListener() { return m_providerListener; }

    // --- The handler families and what they offer the user interface (GUI thread) ---
    ISessionCommands& commands() { return m_families; }
    IParticipantCommands& participantCommands() { return m_families; }

    // What the settings pages and panels choose for presenting, and the web requests they make.
    void setHiddenAreaColour(uint32_t argb) { m_engines.desktop.setHiddenAreaColour(argb); }
    void toggleCapturedMonitor(int n) { m_engines.desktop.onCapturingChanged(n); }
    void onScreenCountChanged() { m_engines.desktop.onScreenCountChanged(); }
    void setPauseText(const QString& text) { m_engines.presenter.setPauseText(text); }
    void setZoomPercent(int percent) { m_engines.presenter.setZoomPercent(percent); }
    void setClickPointersAllowed(bool on) { m_engines.presenter.setClickPointersAllowed(on); }
    void loadProfiles() { m_worker.requestProfilesLoad(); }
    void requestAccountRegistration(const RegistrationData& form) { m_worker.requestAccountRegistration(form); }
    void requestDownload(const QString& url, int tag) { m_worker.requestDownload(url, tag); }

    bool isRecording() { return m_recording.isRecording(); }
    void startRecording(const QString& folder) { m_recording.start(folder); }
    void stopRecording() { m_recording.stop(); }
    void toggleRecording() { m_recording.toggle(); }
    void prepareRecorder(const QString& sessionId) { m_recording.prepare(sessionId); }

    void setCurtainChoice(int row, bool value) { m_curtainChoices.setChoice(row, value); }

    // --- Updates and branding (GUI thread) ---
    // The update check, at most once; the settings page's checks run each time, as manual
    // ones, until endManualUpdateCheck.
    void checkForUpdates();
    void checkForUpdatesManually();
    void endManualUpdateCheck();
    // A check ended: the settings page's button may be used again (updateCheckEnded).
    void enableCheckForUpdatesButton() { emit updateCheckEnded(); }
    bool openWebPage(const QString& address) { return m_out.openWebPage(address); }
    // Where the web-request worker's answers arrive (GUI thread).
    ICommResultHandler& workerAnswers() { return m_workerHost; }
    void onAccountDataLoaded() { m_workerHost.onAccountDataLoaded(); }
    void onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen, const QString& companyLogo) {
        m_workerHost.onAccountDataLoaded(waitingLounge, welcomeScreen, companyLogo);
    }

signals:
    void updateAllowedPanels();
    // The settings page's update button may be used again.
    void updateCheckEnded();

public slots:
    void onSendFileToPresenter() { m_families.content.offerFilesToPresenter(); }
    void onSendAltF4() { m_families.remoteControl.sendAltF4ToPresenter(); }
    void onQuitApplication();

private:
    void openConnectionLog();
    void stopEverything();
    void onAutoSessionTick();

    Options m_options;
    LogFile m_log;
    ConfigurationManager& m_config;
    std::unique_ptr<DesktopPlatform> m_platform;
    ControllerOutlets m_out;
    std::atomic<bool> m_quitting{false};
    bool m_enginesReady = false;
    bool m_updateChecked = false;
    bool m_quitDone = false;
    QString m_buildStamp;
    QString m_productTitle;

    // The state, each group with the one object that writes it (the session's state and the
    // participant list are the families').
    PresenterSwitch m_switch;
    TimedSessions m_timed;
    AccountState m_account;
    SessionColours m_colours;
    FileNameJoin m_fileNameJoin{m_config, m_out};

    ControllerRecords m_records;
    ServiceManager m_service;
    std::function<void(const ControllerEvent&)> m_eventObserver;
    std::function<Panel*(int)> m_panelLookup;
    std::unique_ptr<IInputInjector> m_keyInjector;
    std::unique_ptr<KeyCombinationInjector> m_keys;
    QTimer m_autoSessionTick;

    // Engines and their threads.
    SessionEngines m_engines;
    CurtainChoiceStore m_curtainChoices{m_engines.curtain};
    ModuleSender m_messages{m_engines.driver};
    RecordingCommands m_recording{m_engines.recorder, m_config, m_engines.presenter, m_engines.viewer, m_out};
    RequestWorkerHost m_workerHost;
    CommThread m_worker{m_workerHost};
    ControllerUpdateHost m_updateHost;
    AutoUpdate m_autoUpdate{m_updateHost};
    DownloadManager m_downloads;
    StopperThread m_stopper;
    AppExitThread m_exit;
    CredentialExchange m_credentials;
    ControllerEventQueue m_queue;
    LogThrottle m_refusalLogThrottle; // a participant's refused messages, logged once as a flood
    // Offers reach the panel through the queue, counted as their sender's records.
    FileReceiveListener m_fileReceiveListener{
        m_engines.fileReceive,
        [this](std::unique_ptr<ControllerEvent> event) { return m_queue.post(std::move(event)); },
        [this](int sender, int64_t bytes) { return m_queue.admit(sender, bytes); }};
    HandlerFamilies m_families;
    // What the engines' listeners read: built after the families that own it.
    ControllerListenerHost m_listenerHost;
    ProviderEventListener m_providerListener{m_listenerHost};
    ViewerEventListener m_viewerListener{m_listenerHost};
};

} // namespace velmio
