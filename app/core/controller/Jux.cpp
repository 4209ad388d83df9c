#include "app/core/controller/Jux.h"

#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/ProgramEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/messages/ControllerEventTable.h"
#include "app/core/messages/ModuleEventCheck.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/settings/ProfileAnswers.h"
#include "app/core/settings/Settings.h"
#include "app/core/update/VersionNumber.h"
#include "app/messages/ModuleSenderPolicy.h"
#include "engine/presenter/InputDesktop.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/text/TextHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cstdarg>

namespace velmio {

Jux::Jux(ConfigurationManager& config, Options options)
    : m_options(std::move(options)), m_config(config),
      m_platform(m_options.makePlatform(m_options.startupLog ? m_options.startupLog : &m_log)),
      m_out(m_log, m_options.startupLog, m_options.openUrl),
      m_keyInjector(m_options.makeKeyInjector(m_options.startupLog ? m_options.startupLog : &m_log)),
      m_keys(std::make_unique<KeyCombinationInjector>(*m_keyInjector)),
      m_engines(*m_platform, m_log, m_options.recorder),
      m_workerHost(m_out, {*this, m_config, m_records.connections, m_account, m_credentials, m_downloads, m_autoUpdate,
                           m_fileNameJoin, m_families}),
      m_updateHost(m_out, {*this, m_config, m_worker, [this] { return versionString(); },
                           [this] { enableCheckForUpdatesButton(); }}),
      m_downloads(m_config, [this](const QString& url, int kind) { m_worker.requestDownload(url, kind); }),
      m_stopper([this] { postEvent(EventType::TerminateRequest); }, &m_log),
      m_credentials([this](uint64_t serial) { postEvent(EventType::ProxyCredentials, static_cast<int64_t>(serial)); }),
      m_queue([this](ControllerEvent& event) { dispatch(event); }),
      m_families({m_out, *this, m_switch, m_timed, m_account, m_colours, m_config, m_records, m_credentials,
                  m_curtainChoices, m_engines, m_worker, m_workerHost, *m_platform, m_recording, *m_keys}),
      m_listenerHost({*this, state(), m_records.sessionSettings, participantList(), m_credentials, m_engines.driver,
                      m_engines.presenter, m_engines.viewer, m_records.welcome, m_engines.curtain, m_records.whiteboard,
                      m_engines.desktop, *m_platform, m_log}) {
    // Viewers' click pointers: the arrow in the viewer's colour, asked each time of the
    // session's colour manager (each session has its own); the name dark red on a pale box.
    ViewerClicksThread& clicks = m_engines.presenter.clickPointers();
    clicks.setColourLookup([this](int viewerId) { return m_colours.current().getColor(viewerId); });
    clicks.setColors(QColor(170, 27, 26), QColor(170, 27, 26), QColor(253, 247, 245), QColor(246, 228, 218));
    // Previews pass through the same filter as the frames viewers get.
    m_engines.curtain.setFrameHook(
        [this](VideoFrame& frame, Array<Rect>& rectangles) { m_providerListener.onFilterScreen(&frame, &rectangles); });
    m_records.welcome.setImageLoader(&WelcomeInfo::readImageFile);
    m_engines.curtain.setPresentingProbe(
        [this] { return SessionCommunicator::isInSession(m_engines.driver.sessionState()) && isPresenter(); });
    m_queue.reportTo(&m_log);
    m_worker.setLog(&m_log);
    m_worker.setTimeoutSeconds(m_options.webTimeoutSeconds);
    m_worker.setGatewayAddress(m_config.gatewayAddress());
    if (!m_options.runtimeFolder.isEmpty())
        m_stopper.setFolder(m_options.runtimeFolder);
    m_exit.setSteps(exitSteps());
    m_exit.setBusy([this](const QString& text) { m_out.ui().showBusy(text); });
    m_exit.setFailureLog([this](const std::string& step) { log("stopping the %s failed", step.c_str()); });

    connect(&m_engines.viewerWindow, &ViewerDlg::sendFileToPresenter, this, &Jux::onSendFileToPresenter);
    connect(&m_engines.viewerWindow, &ViewerDlg::sendAltF4ToPresenter, this, &Jux::onSendAltF4);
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
    m_exit.finish(); // an exit under way ends first: its steps and these must not overlap
    stopEverything();
    m_engines.driver.setCallbackListener(nullptr);
    m_engines.driver.setFileTransferHandler(nullptr);
    m_engines.presenter.setListener(nullptr);
    m_engines.presenter.clickPointers().setColourLookup(ViewerClicksThread::ColourLookup());
    m_engines.viewer.setEventListener(nullptr);
    m_engines.viewer.setView(nullptr);
}

void Jux::log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_log.vlog(fmt, args);
    va_end(args);
}

void Jux::onAutoSessionTick() {
    if (!m_quitting.load())
        m_families.lifecycle.checkAutoSession(QDateTime::currentSecsSinceEpoch());
}

void Jux::init() {
    m_timed.load(m_config);
    setUpEngines();
    m_worker.createEvents();
    m_downloads.init();
    m_config.loadRecorderFolder();
    m_records.connections.setFilePath(toLocalString(m_config.connectionsFilePath()));
    m_records.connections.setKeepCredentials(m_config.saveAccountInfo());
    applyProvisioningFiles();
    m_account.load(m_config);
    m_worker.start();
    m_out.ui().trayChanged();
    if (m_config.get(Settings::CREATE_CONN_LOG))
        setConnectionLogEnabled(true);
    m_records.aero.loadLibrary();
    m_records.aero.saveState();
    m_engines.presenter.setPauseText(m_config.pauseText());
    m_engines.curtain.setCompositionEnabled(m_records.aero.isCompositionEnabled());
    m_engines.curtain.init(m_curtainChoices.choices());
    m_records.connections.load();
    m_worker.requestProfilesLoad();
    m_families.lifecycle.resetAtStartUp();
    m_curtainChoices.reset();
    m_stopper.createEvent();
    m_stopper.start(QThread::InheritPriority);
    m_stopper.setState(StopperThread::Waiting);
    joinFromFileName(QCoreApplication::arguments());
    checkForUpdates();
    if (QString missing = m_config.missingWebServiceAddressMessage(); !missing.isEmpty())
        m_out.ui().notice(missing);
    if (m_options.autoSessionTick)
        m_autoSessionTick.start();
}

void Jux::joinFromFileName(const QStringList& arguments) {
    if (std::optional<FileNameJoin::Session> named = m_fileNameJoin.fromArguments(arguments))
        m_families.lifecycle.sessionNamed(named->sessionId, named->password, named->screenName);
}

void Jux::setUpEngines() {
    m_buildStamp = VersionNumber::buildStamp(__DATE__);
    m_productTitle = SessionErrorTexts::productName() + QLatin1Char(' ') + QLatin1String(Version) +
                     QStringLiteral(" [") + m_buildStamp + QLatin1Char(']');
    m_engines.start(toLocalString(m_productTitle).c_str(), m_config.get(Settings::TCP_HTTP_URL).toStdString(), m_log,
                    m_fileReceiveListener, m_viewerListener, m_providerListener,
                    m_records.sessionSettings.viewerFeatures().pointer());
    m_options.applyClickPointers(m_engines.presenter.clickPointers());
    m_enginesReady = true;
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

std::vector<AppExitThread::Step> Jux::exitSteps() {
    return {
        {"session driver", [this] { m_engines.driver.stop(true); }},
        {"presenter control channel", [this] { m_engines.presenter.controlChannel().stop(true); }},
        {"presenter screen channel", [this] { m_engines.presenter.screenChannel().stop(true); }},
        {"viewer control channel", [this] { m_engines.viewer.controlChannel().stop(true); }},
        {"viewer screen channel", [this] { m_engines.viewer.screenChannel().stop(true); }},
        {"request worker", [this] { m_worker.stop(true); }},
        {"terminate watch", [this] { m_stopper.stop(true); }},
    };
}

void Jux::stopEverything() {
    for (const AppExitThread::Step& step : exitSteps())
        step.stop();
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

void Jux::postEvent(int type, int64_t a, int64_t b) { m_queue.post(std::make_unique<ControllerEvent>(type, a, b)); }

void Jux::post(std::unique_ptr<ControllerEvent> event) { m_queue.post(std::move(event)); }

bool Jux::admits(int sender, int64_t bytes) { return m_queue.admit(sender, bytes); }

void Jux::dispatch(ControllerEvent& event) {
    const auto roles = [this] {
        return ModuleSenderPolicy::Roles{.ownId = m_engines.driver.ownPartyId(),
                                         .presenterId = m_engines.driver.presenterId(),
                                         .organizerId = m_engines.driver.organizerId(),
                                         .remoteControllerId = m_engines.presenter.remoteController(),
                                         .isPresenter = isPresenter(),
                                         .acceptedSwitchFrom = m_switch.acceptedFrom(),
                                         .askedToPresent = participantList().switchTarget().id,
                                         .holdsRemoteControl = m_engines.viewer.isRemoteControlled()};
    };
    if (!ModuleEventCheck::accepts(event, roles)) {
        if (m_refusalLogThrottle.allow(&m_log, event.sender))
            log("event %d from participant %d dropped: the sender may not send it", event.type, event.sender);
        return;
    }
    if (m_eventObserver)
        m_eventObserver(event);
    switch (ControllerEventTable::familyOf(event.type)) {
    case ControllerEventTable::Session:
        m_families.session.handle(event);
        break;
    case ControllerEventTable::Participants:
        m_families.participants.handle(event);
        break;
    case ControllerEventTable::RemoteControl:
        m_families.remoteControl.handle(event);
        break;
    case ControllerEventTable::Content:
        m_families.content.handle(event);
        break;
    case ControllerEventTable::Program:
        m_families.program.handle(event);
        break;
    case ControllerEventTable::NoFamily:
        log("event %d dropped", event.type);
        break;
    }
}

void Jux::checkForUpdates() {
    if (m_updateChecked)
        return;
    m_updateChecked = true;
    m_autoUpdate.checkForUpdates();
}

void Jux::checkForUpdatesManually() {
    m_updateChecked = false;
    m_autoUpdate.setManualCheck(true);
    checkForUpdates();
}

void Jux::endManualUpdateCheck() {
    m_autoUpdate.setManualCheck(false);
    enableCheckForUpdatesButton();
}

} // namespace velmio
