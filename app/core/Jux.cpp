#include "app/core/Jux.h"

#include "app/core/ContentEventHandlers.h"
#include "app/core/ControllerEventTable.h"
#include "app/core/ControllerEventType.h"
#include "app/core/ModuleEventCheck.h"
#include "app/core/ParticipantEventHandlers.h"
#include "app/core/ParticipantList.h"
#include "app/core/ProfileAnswers.h"
#include "app/core/ProgramEventHandlers.h"
#include "app/core/RemoteControlEventHandlers.h"
#include "app/core/SessionErrorTexts.h"
#include "app/core/SessionEventHandlers.h"
#include "app/core/SessionLifecycle.h"
#include "app/core/SettingsKeys.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "engine/presenter/InputDesktop.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/crypto/Md5.h"
#include "foundation/crypto/StoredString.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "platform/IMonitorSource.h"
#include "platform/IScreenGrabber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QUrl>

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

QString upperHexMd5(const QString& text) {
    return QString::fromLatin1(md5Hex(text.toUtf8().constData(), true).c_str()).toUpper();
}

int hexValue(QChar c) {
    ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Two hexadecimal digits at position; -1 when there are not two.
int hexPair(const QString& text, int position) {
    if (position + 1 >= text.size())
        return -1;
    int high = hexValue(text.at(position));
    int low = hexValue(text.at(position + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

Jux::Jux() : Jux(Options()) {}

Jux* Jux::instance() { return g_instance.load(); }

Jux::Jux(Options options)
    : m_options(std::move(options)), m_config(m_options.configuration),
      m_platform(makePlatform(m_options, m_options.startupLog ? m_options.startupLog : &m_log)), m_ui(&m_loggingUi),
      m_desktop(m_platform->grabber(), m_platform->monitors(), &m_log),
      m_curtain(m_platform->windows(), m_desktop, &m_log), m_presenterLink(m_driver, &m_recorder),
      m_viewerLink(m_driver, &m_recorder),
      m_presenter(m_platform->injector(), m_platform->cursors(), m_platform->hotkeys(), &m_log),
      m_providerListener(*this), m_viewerListener(*this), m_worker(*this),
      m_downloads(m_config, [this](const QString& url, int kind) { m_worker.requestDownload(url, kind); }),
      m_stopper([this] { postEvent(EventType::TerminateRequest); }, &m_log),
      m_credentials([this](uint64_t serial) { postEvent(EventType::ProxyCredentials, static_cast<int64_t>(serial)); }),
      m_queue([this](ControllerEvent& event) { dispatch(event); }) {
    g_instance.store(this);
    m_colors = std::make_unique<ColorManager>();
    m_keyInjector = makeKeyInjector(m_options, m_options.startupLog ? m_options.startupLog : &m_log);
    m_keys = std::make_unique<KeyCombinationInjector>(*m_keyInjector);
    m_lifecycle = std::make_unique<SessionLifecycle>(*this);
    m_profileAnswers = std::make_unique<ProfileAnswers>(*this);
    m_sessionHandlers = std::make_unique<SessionEventHandlers>(*this);
    m_participantHandlers = std::make_unique<ParticipantEventHandlers>(*this);
    m_remoteControlHandlers = std::make_unique<RemoteControlEventHandlers>(*this);
    m_contentHandlers = std::make_unique<ContentEventHandlers>(*this);
    m_programHandlers = std::make_unique<ProgramEventHandlers>(*this);

    m_loggingUi.setLog(&m_log);
    m_loggingUi.setNoticeLog(m_options.startupLog);
    m_presenter.setScreenProducer(&m_desktop);
    // Viewers' click pointers: the arrow in the viewer's colour, asked of the manager of the
    // session at hand each time (a session brings a new manager); the name dark red on a
    // pale box.
    ViewerClicksThread& clicks = m_presenter.clickPointers();
    clicks.setColourLookup([this](int viewerId) { return m_colors->getColor(viewerId); });
    clicks.setColors(QColor(170, 27, 26), QColor(170, 27, 26), QColor(253, 247, 245), QColor(246, 228, 218));
    m_driver.setRecorder(&m_recorder);
    // Previews pass through the same filter as the frames viewers get.
    m_curtain.setFrameHook(
        [this](VideoFrame& frame, Array<Rect>& rectangles) { m_providerListener.onFilterScreen(&frame, &rectangles); });
    m_welcome.setImageLoader(&WelcomeInfo::readImageFile);
    m_curtain.setPresentingProbe([this] { return SessionCommunicator::isInSession(sessionState()) && isPresenter(); });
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
    m_exit.setBusy([this](const QString& text) { m_ui->showBusy(text); });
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
    if (m_prompts)
        m_prompts->withdrawAll();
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

void Jux::setPrompts(IPrompts* prompts) { m_prompts = prompts; }

void Jux::setUi(IUiNotifier* ui) { m_ui = ui ? ui : &m_loggingUi; }

void Jux::log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_log.vlog(fmt, args);
    va_end(args);
}

void Jux::setRoles(bool presenter, bool viewer) {
    m_isPresenter.store(presenter);
    m_isViewer.store(viewer);
}

void Jux::setSessionMode(int mode) {
    if (mode != m_sessionMode) {
        m_sessionMode = mode;
        m_ui->sessionStateChanged();
    }
}

void Jux::setServerErrorText(int code, const QString& text) { m_errorText = SessionErrorTexts::errorText(code, text); }

QString Jux::takeErrorText() {
    QString text = m_errorText;
    m_errorText.clear();
    return text;
}

void Jux::resetSwitchState() {
    m_acceptedSwitchMode = 0;
    m_acceptedSwitchFrom = 0;
    m_remoteControlGrantee = 0;
    ParticipantList::instance().setSwitchTarget(ParticipantInfo());
}

void Jux::detachPresenter() {
    if (!m_quitting.load())
        m_presenter.detachSession();
}

void Jux::detachViewer() {
    if (!m_quitting.load())
        m_viewer.detachSession();
}

void Jux::onAutoSessionTick() {
    if (!m_quitting.load())
        m_lifecycle->checkAutoSession(QDateTime::currentSecsSinceEpoch());
}

// --- Start-up ---

void Jux::init() {
    loadAutoSessionSettings();
    setUpEngines();
    m_worker.createEvents();
    m_downloads.init();
    m_config.loadRecorderFolder();
    m_connections.setFilePath(toLocalString(m_config.connectionsFilePath()));
    m_connections.setKeepCredentials(m_config.saveAccountInfo());
    applyProvisioningFiles();
    loadAccount();
    m_worker.start();
    m_ui->trayChanged();
    if (m_config.getBool(K::CREATE_CONN_LOG, false))
        setConnectionLogEnabled(true);
    m_languages.load();
    m_languages.setLanguage(m_languages.languageFromSettings(m_config));
    m_aero.loadLibrary();
    m_aero.saveState();
    m_presenter.setPauseText(m_config.pauseText());
    m_curtain.setCompositionEnabled(m_aero.isCompositionEnabled());
    m_curtain.init(curtainChoices());
    m_connections.load();
    m_worker.requestProfilesLoad();
    resetSessionState();
    m_stopper.createEvent();
    m_stopper.start(QThread::InheritPriority);
    m_stopper.setState(StopperThread::Waiting);
    joinFromFileName(QCoreApplication::arguments());
    checkForUpdates();
    if (QString missing = m_config.missingWebServiceAddressMessage(); !missing.isEmpty())
        m_ui->notice(missing);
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

void Jux::loadAutoSessionSettings() {
    m_autoCreateTime = m_config.getInt(K::TIME, 0, K::AUTO_CREATE_SESSION);
    m_autoCreateKey = m_config.getString(K::KEY, QString(), K::AUTO_CREATE_SESSION);
    m_autoCreatePassword = m_config.getString(K::PASSWORD, QString(), K::AUTO_CREATE_SESSION);
    m_autoCreateScreenName = m_config.getString(K::SCREEN_NAME, QString(), K::AUTO_CREATE_SESSION);
    m_autoJoinTime = m_config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION);
    m_autoJoinKey = m_config.getString(K::KEY, QString(), K::AUTO_JOIN_SESSION);
    m_autoJoinPassword = m_config.getString(K::PASSWORD, QString(), K::AUTO_JOIN_SESSION);
    m_autoJoinScreenName = m_config.getString(K::SCREEN_NAME, QString(), K::AUTO_JOIN_SESSION);
}

void Jux::applyProvisioningFiles() {
    if (!m_config.accountUserName().isEmpty() || !m_config.accountPassword().isEmpty())
        return;
    QDir folder(m_options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_options.programFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.cfg")}, QDir::Files, QDir::NoSort);
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray text = file.read(64 * 1024);
        XmlNode document;
        if (!document.parse(text.constData(), static_cast<int>(text.size())))
            continue;
        QString user = QString::fromUtf8(document.child("username").text.c_str()).trimmed();
        QString password = decryptStoredString(QString::fromUtf8(document.child("password").text.c_str()).trimmed());
        if (user.isEmpty() || password.isEmpty())
            continue;
        m_config.setAccountUserName(user);
        m_config.setAccountPassword(password);
        log("account taken from a provisioning file");
        return;
    }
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

bool Jux::looksLikeFilePath(const QString& argument) {
    int separator = std::max(argument.lastIndexOf(QLatin1Char('/')), argument.lastIndexOf(QLatin1Char('\\')));
    if (separator < 0 || separator == argument.size() - 1)
        return false;
    QString name = argument.mid(separator + 1);
    return name.indexOf(QLatin1Char('.')) > 0;
}

QString Jux::decodeFileNameField(const QString& field) {
    if (!field.startsWith(QLatin1Char('-')))
        return QString::fromLocal8Bit(field.toLatin1());
    QString text;
    int high = 0;
    int position = 0;
    while (position < field.size()) {
        if (field.at(position) == QLatin1Char('-')) {
            int value = hexPair(field, position + 1);
            if (value < 0)
                break;
            high = value;
            position += 3;
            continue;
        }
        int low = hexPair(field, position);
        if (low < 0)
            break;
        text += QChar(static_cast<char16_t>(high << 8 | low));
        position += 2;
    }
    return text;
}

void Jux::joinFromFileName(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (!looksLikeFilePath(argument))
            continue;
        int separator = std::max(argument.lastIndexOf(QLatin1Char('/')), argument.lastIndexOf(QLatin1Char('\\')));
        QString name = argument.mid(separator + 1);
        name = name.left(name.indexOf(QLatin1Char('.')));
        const QStringList fields = name.split(QLatin1Char('_'));
        QString sessionId = fields.size() > 1 ? decodeFileNameField(fields[1]) : QString();
        QString screenName = fields.size() > 2 ? decodeFileNameField(fields[2]) : QString();
        QString password = fields.size() > 3 ? decodeFileNameField(fields[3]) : QString();
        if (!sessionId.isEmpty()) {
            m_sessionId = sessionId;
            m_sessionPassword = password;
            m_screenName = screenName;
            m_config.setDisplayName(screenName);
            m_fileNameJoinPending = true;
            log("a session to join came with the program's file name");
        }
        return;
    }
}

void Jux::loadAccount() {
    QString user = m_config.accountUserName();
    QString password = m_config.accountPassword();
    QString display = m_config.displayName();
    std::lock_guard<std::mutex> lock(m_accountLock);
    m_accountUserName = user;
    m_accountPasswordHash = password;
    m_displayName = display;
}

bool Jux::isDefaultAccount() const {
    const InstallationSettings& installation = m_config.installation();
    std::lock_guard<std::mutex> lock(m_accountLock);
    if (m_accountUserName.isEmpty() && m_accountPasswordHash.isEmpty())
        return true;
    return m_accountPasswordHash == upperHexMd5(installation.defaultAccountPassword) &&
           m_accountUserName == installation.defaultAccountUser;
}

void Jux::resetSessionState() {
    setRoles(false, false);
    resetSwitchState();
    m_failureDialogOnCancel = true;
    m_startMode = 0;
    m_presenterKnown = false;
    m_pictureQuality = 2;
    m_scheduledSessionKey.clear();
    m_settingsRefresh = true;
    for (bool& flag : m_curtainFlags)
        flag = true;
}

CurtainManager::Choices Jux::curtainChoices() const {
    // desktop, taskbar and own windows hidden, new applications shown, wallpaper hidden
    CurtainManager::Choices choices;
    choices.desktopHidden = m_curtainFlags[0];
    choices.taskbarHidden = m_curtainFlags[1];
    choices.ownWindowsHidden = m_curtainFlags[2];
    choices.newApplicationsShared = m_curtainFlags[3];
    choices.wallpaperHidden = m_curtainFlags[4];
    return choices;
}

void Jux::setCurtainChoice(int row, bool value) {
    // m_curtainFlags: desktop, taskbar, own windows hidden, new applications shown, wallpaper hidden.
    static const int index[5] = {3, 0, 1, 4, 2};
    if (row >= 0 && row < 5)
        m_curtainFlags[index[row]] = value;
}

void Jux::applyApplicationSelection(const ApplicationSelectionPreferences& shown, bool initCurtain) {
    m_curtainFlags[0] = !shown.desktopIsVisible();
    m_curtainFlags[1] = !shown.taskbarAndSystemAreVisible();
    m_curtainFlags[2] = !shown.palomirastevinIsVisible();
    m_curtainFlags[3] = shown.newApplicationsAreVisible();
    m_curtainFlags[4] = !shown.wallpaperIsVisible();
    if (initCurtain)
        m_curtain.init(curtainChoices()); // shares everything when new applications are
    const bool visible[CurtainManager::FixedRowCount] = {shown.newApplicationsAreVisible(), shown.desktopIsVisible(),
                                                         shown.taskbarAndSystemAreVisible(), shown.wallpaperIsVisible(),
                                                         shown.palomirastevinIsVisible()};
    for (int row = 0; row < CurtainManager::FixedRowCount; ++row)
        m_curtain.setRowVisible(row, visible[row]);
}

void Jux::startWelcomeImage() {
    m_applicationSettings.reload(m_config);
    m_welcome.setImageFile(m_applicationSettings.welcomeScreenImageFile());
    m_welcome.setShowSeconds(m_applicationSettings.welcomeScreenTimeToShow());
    m_welcome.start();
    log("welcome image started (%d s)", m_applicationSettings.welcomeScreenTimeToShow());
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
    if (m_ui->isBackMonitorVisible())
        m_ui->setBackMonitorVisible(false);
    else if (isPresenter())
        m_ui->setBackMonitorVisible(true);
}

void Jux::hideBackMonitor() {
    if (m_ui->isBackMonitorVisible())
        m_ui->setBackMonitorVisible(false);
}

// Sign-up is for users without an account of their own.
bool Jux::offerSignUp(bool quitAfter) {
    if (!m_dialogHooks.signUpOffer || !isDefaultAccount() || isQuitting())
        return false;
    return m_dialogHooks.signUpOffer(quitAfter);
}

void Jux::exitApplication() {
    if (m_exit.wasStarted())
        return; // a second quit starts nothing
    log("exitApplication");
    m_quitting.store(true);
    // Network threads waiting for the user's credentials wake with empty answers.
    m_credentials.close();
    if (m_prompts)
        m_prompts->withdrawAll();
    m_ui->closeAllPanels();
    m_exit.startOnce();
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
    roles.acceptedSwitchFrom = m_acceptedSwitchFrom;
    roles.askedToPresent = ParticipantList::instance().switchTarget().id;
    if (!ModuleEventCheck::accepts(event, roles)) {
        log("event %d from participant %d dropped: the sender may not send it", event.type, event.sender);
        return;
    }
    if (m_eventObserver)
        m_eventObserver(event);
    switch (ControllerEventTable::familyOf(event.type)) {
    case ControllerEventTable::Session:
        m_sessionHandlers->handle(event);
        break;
    case ControllerEventTable::Participants:
        m_participantHandlers->handle(event);
        break;
    case ControllerEventTable::RemoteControl:
        m_remoteControlHandlers->handle(event);
        break;
    case ControllerEventTable::Content:
        m_contentHandlers->handle(event);
        break;
    case ControllerEventTable::Program:
        m_programHandlers->handle(event);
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
    if (!m_prompts)
        return;
    m_prompts->askOpenFiles(QCoreApplication::translate("Jux", "Send files"), QString(), QString(),
                            [this](const QStringList& files) {
                                ParticipantInfo* presenter = ParticipantList::instance().presenter();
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
    ParticipantInfo* presenter = ParticipantList::instance().presenter();
    if (!presenter || !isViewer())
        return;
    KeyCombinationMessage message;
    message.code = KeyCombinationMessage::AltF4;
    const QByteArray payload = message.encode();
    sendRoutedMessage(ModuleSubtype::KEY_COMBINATION, presenter->id, payload.constData(),
                      static_cast<int>(payload.size()));
}

void Jux::onClearScheduledSessionsList() {}

// --- ICommThreadHost ---

ICommThreadHost::Account Jux::account() {
    const InstallationSettings& installation = m_config.installation();
    Account account;
    {
        std::lock_guard<std::mutex> lock(m_accountLock);
        account.userName = m_accountUserName;
        account.passwordHash = m_accountPasswordHash;
    }
    account.isDefault = isDefaultAccount();
    account.defaultUserName = installation.defaultAccountUser;
    account.defaultPasswordHash = upperHexMd5(installation.defaultAccountPassword);
    return account;
}

QString Jux::webDbAddress() { return m_config.webDbAddress(); }

QString Jux::webDbMirrorAddress() { return m_config.webDbMirrorAddress(); }

std::vector<ProxyInfo> Jux::workingConnections() {
    std::vector<ProxyInfo> entries;
    for (int i = 0;; ++i) {
        std::optional<ProxyInfo> entry = m_connections.at(i);
        if (!entry)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

void Jux::saveWorkingConnection(const ProxyInfo& configuration) {
    std::optional<ProxyInfo> first = m_connections.at(0);
    if (first && first->equals(&configuration))
        return;
    m_connections.addToFront(&configuration);
    m_connections.save();
    bool keep = m_config.saveAccountInfo();
    m_config.setInt(K::WEB_PROXY_TYPE, configuration.type, K::LAST_CONFIG_SETTINGS);
    m_config.setString(K::WEB_PROXY_HOST, QString::fromUtf8(configuration.host.c_str()), K::LAST_CONFIG_SETTINGS);
    m_config.setInt(K::WEB_PROXY_PORT, configuration.port, K::LAST_CONFIG_SETTINGS);
    m_config.setSecret(K::WEB_PROXY_USERNAME, keep ? QString::fromUtf8(configuration.user.c_str()) : QString(),
                       K::LAST_CONFIG_SETTINGS);
    m_config.setSecret(K::WEB_PROXY_PASSWORD, keep ? QString::fromUtf8(configuration.password.c_str()) : QString(),
                       K::LAST_CONFIG_SETTINGS);
    m_config.setSecret(K::WEB_PROXY_DOMAIN, keep ? QString::fromUtf8(configuration.domain.c_str()) : QString(),
                       K::LAST_CONFIG_SETTINGS);
}

bool Jux::proxySettingsChanged() {
    return m_config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::RequestWorker);
}

ProxyInfo Jux::takeSavedProxySettings() {
    ProxyInfo info;
    info.type = m_config.getInt(K::WEB_PROXY_TYPE, -1, K::LAST_CONFIG_SETTINGS);
    if (info.type == -1)
        return info;
    info.set(info.type,
             toLocalString(m_config.getString(K::WEB_PROXY_HOST, QString(), K::LAST_CONFIG_SETTINGS)).c_str(),
             m_config.getInt(K::WEB_PROXY_PORT, 0, K::LAST_CONFIG_SETTINGS),
             toLocalString(m_config.getSecret(K::WEB_PROXY_USERNAME, K::LAST_CONFIG_SETTINGS)).c_str(),
             toLocalString(m_config.getSecret(K::WEB_PROXY_PASSWORD, K::LAST_CONFIG_SETTINGS)).c_str(),
             toLocalString(m_config.getSecret(K::WEB_PROXY_DOMAIN, K::LAST_CONFIG_SETTINGS)).c_str());
    return info;
}

void Jux::requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                  int passwordSize, char* domain, int domainSize) {
    m_credentials.request(host, port, type, user, userSize, password, passwordSize, domain, domainSize);
}

void Jux::showBusy(const QString& text) { m_ui->showBusy(text); }

void Jux::postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) {
    auto event = std::make_unique<ControllerEvent>(EventType::WebRequestDone, 0, result);
    event->carry(std::move(request));
    post(std::move(event));
}

// --- ICommResultHandler ---

void Jux::onReservationsReply(int, const XmlNode&, int64_t) {}

void Jux::onReservationsFailed(int, const XmlNode&, int64_t, int) {}

void Jux::onProfilesReply(int type, const XmlNode& answer, int profileId) {
    log("profiles answer (request %d, profile %d): err_code %s", type, profileId,
        answer.child("err_code").text.c_str());
    m_profileAnswers->onReply(type, answer, profileId);
}

void Jux::onProfilesRequestFailed(int type, const XmlNode&, int result) {
    log("profiles request %d failed: %d", type, result);
    m_ui->closeAllPanels();
}

void Jux::onAccountDataLoaded() {
    log("account data loaded");
    // The branding addresses kept in the settings.
    onAccountDataLoaded(m_config.getString(K::URL_WAITING_LOUNGE, QString()),
                        m_config.getString(K::URL_WELCOME_SCREEN, QString()),
                        m_config.getString(K::URL_COMPANY_LOGO, QString()));
    // The join that came with the program's file name runs once, not at every later
    // arrival of the account data.
    if (m_fileNameJoinPending) {
        m_fileNameJoinPending = false;
        m_lifecycle->autoJoin();
    }
}

void Jux::onDownloadFinished(int64_t tag, const char* data, int length) {
    log("download %lld finished: %d bytes", static_cast<long long>(tag), length);
    if (tag >= DownloadManager::WaitingLounge && tag <= DownloadManager::CompanyLogo)
        m_downloads.onDownloadFinished(static_cast<int>(tag), data, length);
}

void Jux::onRegistrationReply(const XmlNode& answer) {
    log("sign-up answered");
    if (m_dialogHooks.registrationReply)
        m_dialogHooks.registrationReply(answer);
}

void Jux::onRegistrationFailed(int result) {
    log("sign-up failed: %d", result);
    if (m_dialogHooks.registrationFailed)
        m_dialogHooks.registrationFailed(result);
}

void Jux::onVersionInfo(const XmlNode& answer) {
    log("update information received");
    m_autoUpdate.onVersionInfo(answer);
}

void Jux::onUpdateCheckFailed(int result) {
    log("update check failed: %d", result);
    m_autoUpdate.onCheckFailed(result);
}

void Jux::checkForUpdates() {
    if (m_updateChecked)
        return;
    m_updateChecked = true;
    m_autoUpdate.checkForUpdates();
}

void Jux::enableCheckForUpdatesButton() { emit updateCheckEnded(); }

bool Jux::openWebPage(const QString& address) {
    if (!UpdateInfo::isOpenableWebAddress(address)) {
        log("a web page that is not an http or https address was not opened");
        return false;
    }
    QUrl url(address.trimmed(), QUrl::StrictMode);
    return m_options.openUrl ? m_options.openUrl(url) : QDesktopServices::openUrl(url);
}

void Jux::onAccountDataLoaded(const QString& waitingLounge, const QString& welcomeScreen, const QString& companyLogo) {
    // "...?...:N" on the welcome address: show the welcome image for N seconds.
    int query = welcomeScreen.indexOf(QLatin1Char('?'));
    if (query >= 0) {
        QString rest = welcomeScreen.mid(query + 1);
        int colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            QByteArray digits = rest.mid(colon + 1).trimmed().toLatin1();
            if (std::optional<int64_t> seconds = parseDecimal(digits.constData(), static_cast<int>(digits.size()), 0,
                                                              MaxWelcomeSeconds))
                m_config.setInt(K::WELCOME_SCREEN_TIME_TO_SHOW, static_cast<int>(*seconds));
        }
    }
    m_downloads.setWaitingLoungeUrl(waitingLounge);
    m_downloads.setWelcomeScreenUrl(welcomeScreen);
    m_downloads.setCompanyLogoUrl(companyLogo);
    m_downloads.start();
}

bool Jux::askConnectionFailure(std::function<void(bool)> done) {
    if (isQuitting() || !m_prompts || !m_ui->isMainWindowVisible())
        return false;
    IPrompts::ProxySettings current;
    current.host = m_config.getString(K::WEB_PROXY_HOST, QString(), K::LAST_CONFIG_SETTINGS);
    current.port = m_config.getString(K::WEB_PROXY_PORT, QString(), K::LAST_CONFIG_SETTINGS);
    current.type = m_config.getInt(K::WEB_PROXY_TYPE, 0, K::LAST_CONFIG_SETTINGS);
    m_prompts->askConnectionFailure(current, [this, done](bool accepted, IPrompts::ProxySettings settings) {
        if (accepted) {
            m_config.setString(K::WEB_PROXY_HOST, settings.host, K::LAST_CONFIG_SETTINGS);
            m_config.setString(K::WEB_PROXY_PORT, settings.port, K::LAST_CONFIG_SETTINGS);
            m_config.setInt(K::WEB_PROXY_TYPE, settings.type, K::LAST_CONFIG_SETTINGS);
            m_config.markProxySettingsChanged();
        }
        done(accepted);
    });
    return true;
}

// --- IListenerHost ---

int Jux::participantCount() const { return ParticipantList::instance().atomicCount(); }

QRect Jux::whiteboardSource() const {
    Rect shared = const_cast<DesktopMonitor&>(m_desktop).sharedArea();
    Rect desktop = m_platform->monitors().desktopBounds();
    int dx = desktop.left < 0 ? -desktop.left : 0;
    int dy = desktop.top < 0 ? -desktop.top : 0;
    return QRect(shared.left + dx, shared.top + dy, shared.width(), shared.height());
}

bool Jux::isInputDesktopOurs() const { return lastInputDesktopOurs(); }

bool Jux::whiteboardInGrab() const {
    return m_whiteboard.isShownOnScreen() && m_platform && m_platform->grabber().showsOwnWindows();
}

void Jux::setRemoteClipboardText(const String& hexText) {
    if (m_clipboardSink)
        m_clipboardSink(hexText);
}

void Jux::sendRoutedMessage(int subtype, int targetId, const char* data, int length) {
    m_driver.sendRoutedMessage(subtype, targetId, data, length);
}

} // namespace velmio
