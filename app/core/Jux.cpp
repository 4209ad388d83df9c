#include "app/core/Jux.h"

#include "app/core/ControllerEventTable.h"
#include "app/core/ControllerEventType.h"
#include "app/core/KeyCombinationMessage.h"
#include "app/core/ModuleSenderPolicy.h"
#include "app/core/ModuleSubtype.h"
#include "app/core/SettingsKeys.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/text/TextHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace velmio {

namespace {

std::atomic<Jux*> g_instance{nullptr};

using K = SettingsKeys;

std::unique_ptr<DesktopPlatform> makePlatform(const Jux::Options& options, Log* log) {
    if (options.platform)
        return options.platform(log);
    return makeX11DesktopPlatform(log);
}

std::unique_ptr<IInputInjector> makeKeyInjector(const Jux::Options& options, Log* log) {
    if (options.keyInjector)
        return options.keyInjector(log);
    return makeX11InputInjector(log);
}

// The build date (the compiler's "Mmm dd yyyy") as six digits YYMMDD.
QString buildStampOf(const char* date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (std::strncmp(date, months[i], 3) == 0)
            month = i + 1;
    int day = 0;
    int year = 0;
    std::sscanf(date + 3, "%d %d", &day, &year);
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", (year - 2000) % 100, month % 100, day % 100);
    return QString::fromLatin1(text);
}

} // namespace

Jux::Jux() : Jux(Options()) {}

Jux* Jux::instance() { return g_instance.load(); }

Jux::Jux(Options options)
    : m_options(std::move(options)), m_config(m_options.configuration),
      m_platform(makePlatform(m_options, m_options.startupLog ? m_options.startupLog : &m_log)),
      m_out(m_log, m_options.startupLog, m_options.openUrl),
      m_keyInjector(makeKeyInjector(m_options, m_options.startupLog ? m_options.startupLog : &m_log)),
      m_keys(std::make_unique<KeyCombinationInjector>(*m_keyInjector)),
      m_desktop(m_platform->grabber(), m_platform->monitors(), &m_log),
      m_curtain(m_platform->windows(), m_desktop, &m_log), m_presenterLink(m_driver, &m_recorder),
      m_viewerLink(m_driver, &m_recorder),
      m_presenter(m_platform->injector(), m_platform->cursors(), m_platform->hotkeys(), &m_log),
      m_listenerHost({*this, m_state, m_participants, m_credentials, m_driver, m_presenter, m_viewer, m_welcome,
                      m_curtain, m_whiteboard, m_desktop, *m_platform, m_log}),
      m_workerHost(m_out, {*this, m_config, m_connections, m_account, m_credentials, m_profileAnswers, m_downloads,
                           m_autoUpdate, m_fileNameJoin, m_lifecycle}),
      m_updateHost(m_out, {*this, m_config, m_worker, [this] { return versionString(); },
                           [this] { enableCheckForUpdatesButton(); }}),
      m_downloads(m_config, [this](const QString& url, int kind) { m_worker.requestDownload(url, kind); }),
      m_stopper([this] { postEvent(EventType::TerminateRequest); }, &m_log),
      m_credentials([this](uint64_t serial) { postEvent(EventType::ProxyCredentials, static_cast<int64_t>(serial)); }),
      m_queue([this](ControllerEvent& event) { dispatch(event); }), m_lifecycle(m_out, {*this,
                                                                                        m_state,
                                                                                        m_switch,
                                                                                        m_timed,
                                                                                        m_account,
                                                                                        m_participants,
                                                                                        m_colours,
                                                                                        m_config,
                                                                                        m_connections,
                                                                                        m_applicationSettings,
                                                                                        m_sessionSettings,
                                                                                        m_sessionInfo,
                                                                                        m_welcome,
                                                                                        m_driver,
                                                                                        m_presenter,
                                                                                        m_viewer,
                                                                                        m_presenterLink,
                                                                                        m_viewerLink,
                                                                                        m_viewerWindow,
                                                                                        m_worker,
                                                                                        m_workerHost,
                                                                                        m_platform->monitors(),
                                                                                        m_recording}),
      m_profileAnswers(m_out, {m_config, m_worker, [this] { m_workerHost.onAccountDataLoaded(); }}),
      m_sessionHandlers(m_out, {*this, m_state, m_timed, m_participants, m_colours, m_config, m_aero,
                                m_applicationSettings, m_curtain, m_curtainChoices, m_desktop, m_driver, m_viewerWindow,
                                m_whiteboard, m_recording, m_lifecycle, m_participantHandlers}),
      m_participantHandlers(m_out, {*this,
                                    m_state,
                                    m_switch,
                                    m_participants,
                                    m_colours,
                                    m_sessionInfo,
                                    m_aero,
                                    m_applicationSettings,
                                    m_curtain,
                                    m_desktop,
                                    m_driver,
                                    m_presenter,
                                    m_viewer,
                                    m_presenterLink,
                                    m_viewerLink,
                                    m_viewerWindow,
                                    m_lifecycle,
                                    m_sessionHandlers,
                                    m_remoteControlHandlers,
                                    m_contentHandlers}),
      m_remoteControlHandlers(m_out,
                              {m_state, m_participants, m_driver, m_presenter, m_viewer, m_viewerWindow, *m_keys}),
      m_contentHandlers(m_out, {*this, m_state, m_participants, m_colours, m_sessionSettings, m_config, m_credentials,
                                m_curtainChoices, m_driver, m_presenter, m_viewer, m_sessionHandlers,
                                [this] { emit updateAllowedPanels(); }}),
      m_programHandlers(m_out,
                        {*this, m_state, m_sessionInfo, m_driver, m_presenter, m_worker, m_workerHost, m_lifecycle}) {
    g_instance.store(this);
    m_presenter.setScreenProducer(&m_desktop);
    // Viewers' click pointers: the arrow in the viewer's colour, asked of the manager of the
    // session at hand each time (a session brings a new manager); the name dark red on a
    // pale box.
    ViewerClicksThread& clicks = m_presenter.clickPointers();
    clicks.setColourLookup([this](int viewerId) { return m_colours.current().getColor(viewerId); });
    clicks.setColors(QColor(170, 27, 26), QColor(170, 27, 26), QColor(253, 247, 245), QColor(246, 228, 218));
    m_driver.setRecorder(&m_recorder);
    // Previews pass through the same filter as the frames viewers get.
    m_curtain.setFrameHook(
        [this](VideoFrame& frame, Array<Rect>& rectangles) { m_providerListener.onFilterScreen(&frame, &rectangles); });
    m_welcome.setImageLoader(&WelcomeInfo::readImageFile);
    m_curtain.setPresentingProbe(
        [this] { return SessionCommunicator::isInSession(m_driver.sessionState()) && m_state.isPresenter(); });
    m_queue.setFailureHandler([this](int type) { log("the handler of event %d failed", type); });
    m_queue.setDropReporter([this](int sender, long long dropped) {
        if (dropped == 0)
            log("participant %d sends faster than its messages are handled: while %d of them wait, its further "
                "messages are dropped",
                sender, ControllerEventQueue::MaxWaitingPerSender);
        else
            log("participant %d: %lld message(s) dropped", sender, dropped);
    });
    m_worker.setLog(&m_log);
    m_worker.setTimeoutSeconds(m_options.webTimeoutSeconds);
    m_worker.setGatewayAddress(m_config.gatewayAddress());
    if (!m_options.runtimeFolder.isEmpty())
        m_stopper.setFolder(m_options.runtimeFolder);
    m_exit.setSteps(exitSteps());
    m_exit.setBusy([this](const QString& text) { m_out.ui().showBusy(text); });
    m_exit.setFailureLog([this](const std::string& step) { log("stopping the %s failed", step.c_str()); });

    connect(&m_viewerWindow, &ViewerDlg::sendFileToPresenter, this, &Jux::onSendFileToPresenter);
    connect(&m_viewerWindow, &ViewerDlg::sendAltF4ToPresenter, this, &Jux::onSendAltF4);
    connect(&m_exit, &AppExitThread::quitApplication, this, &Jux::onQuitApplication, Qt::QueuedConnection);
    m_autoSessionTick.setInterval(1000);
    connect(&m_autoSessionTick, &QTimer::timeout, this, &Jux::onAutoSessionTick);
}

Jux::~Jux() {
    m_autoSessionTick.stop();
    m_quitting.store(true);
    m_credentials.close();
    if (IPrompts* prompts = m_out.prompts())
        prompts->withdrawAll();
    m_viewerWindow.setWindowEventsListener(nullptr);
    m_exit.finish(); // an exit under way ends first: its steps and these must not overlap
    stopEverything();
    m_driver.setCallbackListener(nullptr);
    m_driver.setFileTransferHandler(nullptr);
    m_presenter.setListener(nullptr);
    m_presenter.clickPointers().setColourLookup(ViewerClicksThread::ColourLookup());
    m_viewer.setEventListener(nullptr);
    m_viewer.setView(nullptr);
    g_instance.store(nullptr);
}

void Jux::log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_log.vlog(fmt, args);
    va_end(args);
}

void Jux::onAutoSessionTick() {
    if (!m_quitting.load())
        m_lifecycle.checkAutoSession(QDateTime::currentSecsSinceEpoch());
}

// --- Start-up ---

void Jux::init() {
    m_timed.load(m_config);
    setUpEngines();
    m_worker.createEvents();
    m_downloads.init();
    m_config.loadRecorderFolder();
    m_connections.setFilePath(toLocalString(m_config.connectionsFilePath()));
    m_connections.setKeepCredentials(m_config.saveAccountInfo());
    applyProvisioningFiles();
    m_account.load(m_config);
    m_worker.start();
    m_out.ui().trayChanged();
    if (m_config.getBool(K::CREATE_CONN_LOG, false))
        setConnectionLogEnabled(true);
    m_languages.load();
    m_languages.setLanguage(m_languages.languageFromSettings(m_config));
    m_aero.loadLibrary();
    m_aero.saveState();
    m_presenter.setPauseText(m_config.pauseText());
    m_curtain.setCompositionEnabled(m_aero.isCompositionEnabled());
    m_curtain.init(m_curtainChoices.choices());
    m_connections.load();
    m_worker.requestProfilesLoad();
    m_state.reset();
    m_switch.reset();
    m_participants.setSwitchTarget(ParticipantInfo());
    m_curtainChoices.reset();
    m_stopper.createEvent();
    m_stopper.start(QThread::InheritPriority);
    m_stopper.setState(StopperThread::Waiting);
    m_fileNameJoin.fromArguments(QCoreApplication::arguments());
    checkForUpdates();
    if (QString missing = m_config.missingWebServiceAddressMessage(); !missing.isEmpty())
        m_out.ui().notice(missing);
    if (m_options.autoSessionTick)
        m_autoSessionTick.start();
}

void Jux::setUpEngines() {
    m_buildStamp = buildStampOf(__DATE__);
    m_productTitle = QCoreApplication::translate("Jux", "Velmio") + QLatin1Char(' ') + m_version +
                     QStringLiteral(" [") + m_buildStamp + QLatin1Char(']');
    m_driver.setApplicationId(toLocalString(m_productTitle).c_str());
    m_fileTransfer.setListeners(&m_fileSend, &m_fileReceive);
    m_fileTransfer.startThread();
    m_driver.setFileTransferHandler(&m_fileTransfer);
    m_driver.setLog(&m_log);
    m_driver.setTunnelUrl(m_config.getString(K::TCP_HTTP_URL, QString()).toLatin1().constData());
    m_driver.start();

    m_viewerWindow.setWindowIcons(QPixmap(QStringLiteral(":/images/viewer_48x48.png")),
                                  QPixmap(QStringLiteral(":/images/viewer_16x16.png")));
    m_viewerWindow.setDefaultCursorImage(QImage(QStringLiteral(":/images/default_cursor.png")));
    m_viewerWindow.setDisconnectedPixmap(QPixmap(QStringLiteral(":/images/disconnected.png")));
    m_viewerWindow.hide();
    m_viewer.setLog(&m_log);
    m_viewer.setEventListener(&m_viewerListener);
    m_viewer.setView(&m_viewerWindow);
    m_viewer.startThreads();

    log("applySessionSettings");
    m_presenter.setClickPointersAllowed(m_sessionSettings.viewerFeatures().pointer());
    m_presenter.setListener(&m_providerListener);
    m_presenter.startThreads();
    m_enginesReady = true;
    // Until the picture exists, a null image keeps the engine's own arrow.
    m_presenter.clickPointers().setArrowImage(QImage(QStringLiteral(":/images/viewer_arrow.png")));
}

void Jux::applyProvisioningFiles() {
    const QString folder = m_options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : m_options.programFolder;
    if (AccountState::applyProvisioningFiles(m_config, folder))
        log("account taken from a provisioning file");
}

void Jux::openConnectionLog() {
    QString folder = m_config.logsDirectory();
    ConfigurationManager::makeFolder(folder);
    QString name = folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".log");
    m_log.setFileName(toLocalString(name).c_str(), true);
}

void Jux::setConnectionLogEnabled(bool on) {
    if (on)
        openConnectionLog();
    m_log.setEnabled(on);
}

// --- Shut-down ---

std::vector<AppExitThread::Step> Jux::exitSteps() {
    return {
        {"session driver", [this] { m_driver.stop(true); }},
        {"presenter control channel", [this] { m_presenter.controlChannel().stop(true); }},
        {"presenter screen channel", [this] { m_presenter.screenChannel().stop(true); }},
        {"viewer control channel", [this] { m_viewer.controlChannel().stop(true); }},
        {"viewer screen channel", [this] { m_viewer.screenChannel().stop(true); }},
        {"request worker", [this] { m_worker.stop(true); }},
        {"terminate watch", [this] { m_stopper.stop(true); }},
    };
}

void Jux::stopEverything() {
    for (const AppExitThread::Step& step : exitSteps())
        step.stop();
}

void Jux::toggleBackMonitor() {
    IUiNotifier& ui = m_out.ui();
    if (ui.isBackMonitorVisible())
        ui.setBackMonitorVisible(false);
    else if (isPresenter())
        ui.setBackMonitorVisible(true);
}

void Jux::exitApplication() {
    if (m_exit.wasStarted())
        return; // a second quit starts nothing
    log("exitApplication");
    m_quitting.store(true);
    // Network threads waiting for the user's credentials wake with empty answers.
    m_credentials.close();
    if (IPrompts* prompts = m_out.prompts())
        prompts->withdrawAll();
    m_out.ui().closeAllPanels();
    m_exit.startOnce();
}

void Jux::exitApplicationSoon() {
    QMetaObject::invokeMethod(
        this, [this] { exitApplication(); }, Qt::QueuedConnection);
}

void Jux::onQuitApplication() {
    // Leave the loop once the exit thread has really ended.
    auto quit = [this] {
        if (m_quitDone)
            return;
        m_quitDone = true;
        if (m_options.quit)
            m_options.quit(0);
        else
            QCoreApplication::exit(0);
    };
    connect(&m_exit, &QThread::finished, this, quit,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (m_exit.isFinished())
        quit();
}

// --- The queue ---

void Jux::postEvent(int type, int64_t a, int64_t b) { m_queue.post(std::make_unique<ControllerEvent>(type, a, b)); }

void Jux::post(std::unique_ptr<ControllerEvent> event) { m_queue.post(std::move(event)); }

void Jux::dispatch(ControllerEvent& event) {
    ModuleSenderPolicy::Roles roles;
    roles.ownId = m_driver.ownPartyId();
    roles.presenterId = m_driver.presenterId();
    roles.organizerId = m_driver.organizerId();
    roles.remoteControllerId = m_presenter.remoteController();
    roles.isPresenter = isPresenter();
    roles.acceptedSwitchFrom = m_switch.acceptedFrom();
    roles.askedToPresent = m_participants.switchTarget().id;
    if (!ModuleSenderPolicy::accepts(event, roles)) {
        log("event %d from participant %d dropped: the sender may not send it", event.type, event.sender);
        return;
    }
    if (m_eventObserver)
        m_eventObserver(event);
    switch (ControllerEventTable::familyOf(event.type)) {
    case ControllerEventTable::Session:
        m_sessionHandlers.handle(event);
        break;
    case ControllerEventTable::Participants:
        m_participantHandlers.handle(event);
        break;
    case ControllerEventTable::RemoteControl:
        m_remoteControlHandlers.handle(event);
        break;
    case ControllerEventTable::Content:
        m_contentHandlers.handle(event);
        break;
    case ControllerEventTable::Program:
        m_programHandlers.handle(event);
        break;
    case ControllerEventTable::NoFamily:
        log("event %d dropped", event.type);
        break;
    }
}

// --- Slots of the viewer window and the panels ---

// The viewer window asks to send files: the chosen ones are offered to the presenter (the one
// in the list when the files are chosen).
void Jux::onSendFileToPresenter() {
    if (!m_out.prompts())
        return;
    m_out.prompts()->askOpenFiles(QCoreApplication::translate("Jux", "Send files"), QString(), QString(),
                                  [this](const QStringList& files) {
                                      ParticipantInfo* presenter = m_participants.presenter();
                                      if (files.isEmpty() || !presenter)
                                          return;
                                      Array<QString> paths;
                                      for (const QString& file : files)
                                          paths.add(file);
                                      log("offering %d file(s) to the presenter", paths.count);
                                      m_fileTransfer.offerFiles(presenter->id, paths);
                                  });
}

// The viewer window's Alt+F4 goes to the presenter as the remote keyboard's code 4.
void Jux::onSendAltF4() {
    ParticipantInfo* presenter = m_participants.presenter();
    if (!presenter || !isViewer())
        return;
    KeyCombinationMessage message;
    message.code = KeyCombinationMessage::AltF4;
    const QByteArray payload = message.encode();
    m_driver.sendRoutedMessage(ModuleSubtype::KEY_COMBINATION, presenter->id, payload.constData(),
                               static_cast<int>(payload.size()));
}

void Jux::onClearScheduledSessionsList() {}

void Jux::checkForUpdates() {
    if (m_updateChecked)
        return;
    m_updateChecked = true;
    m_autoUpdate.checkForUpdates();
}

} // namespace velmio
