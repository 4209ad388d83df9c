#include "JuxPanelCore.h"

#include "app/core/controller/Application.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/settings/Settings.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"

namespace velmio {

int JuxPanelCore::sessionMode() const { return m_app.sessionMode(); }

QString JuxPanelCore::productName() const { return SessionErrorTexts::productName(); }

void JuxPanelCore::joinSession(const QString& sessionId, const QString& password, const QString& screenName) {
    m_app.controller().commands().joinSession(sessionId, password, screenName);
}

void JuxPanelCore::cancelJoin() { m_app.controller().commands().cancelJoin(); }

void JuxPanelCore::leaveSession() { m_app.controller().commands().leaveSession(); }

void JuxPanelCore::quickStartSession() { m_app.controller().commands().quickStartSession(true); }

void JuxPanelCore::clearPresenterFlag() { m_app.controller().commands().forgetPresenterRole(); }

void JuxPanelCore::exitApplication() { m_app.controller().exitApplication(); }

QString JuxPanelCore::screenName() const { return m_app.controller().screenName(); }

QString JuxPanelCore::sessionPassword() const { return m_app.controller().pendingSessionPassword(); }

bool JuxPanelCore::hasProfiles() const { return !m_app.configuration().profiles().isEmpty(); }

void JuxPanelCore::loadProfiles() { m_app.controller().loadProfiles(); }

void JuxPanelCore::stopPanelBlinking(int panelId) {
    if (m_stopBlinking)
        m_stopBlinking(panelId);
}

bool JuxPanelCore::showHelpBalloons() const { return m_app.configuration().get(Settings::SHOW_HELP_BALLOONS); }

namespace {

// The balloon's flag; None has none and reads as shown (the balloon framework never asks
// about None).
const Setting<bool>* balloonSetting(HelpBalloon balloon) {
    switch (balloon) {
    case HelpBalloon::None:
        return nullptr;
    case HelpBalloon::JoinSession:
        return &Settings::BALLOON_JOIN_SESSION;
    case HelpBalloon::SessionInfo:
        return &Settings::BALLOON_SESSION_INFO;
    case HelpBalloon::ApplicationSelection:
        return &Settings::BALLOON_APPLICATION_SELECTION;
    case HelpBalloon::FileTransfer:
        return &Settings::BALLOON_FILE_TRANSFER;
    case HelpBalloon::RemoteKeyboard:
        return &Settings::BALLOON_REMOTE_KEYBOARD;
    case HelpBalloon::Whiteboard:
        return &Settings::BALLOON_WHITEBOARD;
    }
    return nullptr;
}

} // namespace

bool JuxPanelCore::isBalloonVisible(HelpBalloon balloon) const {
    const Setting<bool>* setting = balloonSetting(balloon);
    return !setting || m_app.configuration().get(*setting);
}

void JuxPanelCore::setBalloonVisible(HelpBalloon balloon, bool visible) {
    if (const Setting<bool>* setting = balloonSetting(balloon))
        m_app.configuration().set(*setting, visible);
}

QString JuxPanelCore::companyLogoFile() const { return m_app.configuration().get(Settings::PFN_COMPANY_LOGO); }

QPixmap JuxPanelCore::presenterLogo() const { return QPixmap::fromImage(m_app.controller().presenterLogo()); }

void JuxPanelCore::askYesNo(const QString& text, std::function<void(bool yes)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(false);
        return;
    }
    prompts->showMessage(text, IPrompts::Yes | IPrompts::No, false,
                         [done = std::move(done)](int button) { done(button == IPrompts::Yes); });
}

void JuxPanelCore::showInformation(QWidget*, const QString& text) {
    if (IPrompts* prompts = m_app.controller().prompts())
        prompts->showMessage(text, IPrompts::Ok, false, [](int) {});
}

QList<PanelParticipant> JuxPanelCore::participants() const {
    QList<PanelParticipant> out;
    const ParticipantList& list = m_app.controller().participantList();
    out.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        out.append(PanelParticipant::of(*list.at(i)));
    m_recordsCopied += list.count();
    return out;
}

std::optional<PanelParticipant> JuxPanelCore::participant(int id) const {
    if (const ParticipantInfo* info = m_app.controller().participantList().find(id)) {
        ++m_recordsCopied;
        return PanelParticipant::of(*info);
    }
    return std::nullopt;
}

int JuxPanelCore::participantCount() const { return m_app.controller().participantList().count(); }

int JuxPanelCore::presenterId() const {
    const ParticipantInfo* presenter = m_app.controller().participantList().presenter();
    return presenter ? presenter->id : 0;
}

int JuxPanelCore::ownParticipantId() const { return m_app.controller().sessionDriver().ownPartyId(); }

bool JuxPanelCore::isPresenter() const { return m_app.controller().isPresenter(); }

bool JuxPanelCore::isViewer() const { return m_app.controller().isViewer(); }

bool JuxPanelCore::isPresenterInSession() const {
    Jux& jux = m_app.controller();
    const int state = jux.sessionState();
    return jux.isPresenter() && (state == 1 || state == 6);
}

bool JuxPanelCore::fileTransferFeature() const {
    Jux& jux = m_app.controller();
    const SessionSettings& settings = jux.sessionSettings();
    return jux.isPresenter() ? settings.presenterFeatures().fileTransfer() : settings.viewerFeatures().fileTransfer();
}

const FileSend* JuxPanelCore::fileSend() { return &m_app.controller().fileSend(); }

const FileReceive* JuxPanelCore::fileReceive() { return &m_app.controller().fileReceive(); }

void JuxPanelCore::offerFiles(const QList<int>& participants, const QStringList& paths) {
    Array<int> ids;
    for (int id : participants)
        ids.add(id);
    Array<QString> files;
    for (const QString& path : paths)
        files.add(path);
    m_app.controller().log("offering %d file(s) to %d participant(s)", files.count, ids.count);
    m_app.controller().fileTransfer().offerFilesToParticipants(ids, files);
}

void JuxPanelCore::answerFileRequest(int participant, const QString& folder, const Array<FileRequestInfo>& files,
                                     bool accepted) {
    Jux& jux = m_app.controller();
    jux.log("file offer of participant %d %s", participant, accepted ? "accepted" : "declined");
    jux.fileTransfer().answerFileRequest(participant, jux.screenName(), folder, files, accepted);
}

void JuxPanelCore::cancelFileTransfers(int participant) {
    m_app.controller().fileTransfer().cancelFileTransfers(participant);
}

void JuxPanelCore::cancelAllFileTransfers() { m_app.controller().fileTransfer().cancelAllFileTransfers(); }

void JuxPanelCore::askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                                std::function<void(QStringList)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done({});
        return;
    }
    prompts->askOpenFiles(caption, folder, filter, std::move(done));
}

IPanelCore::Ticket JuxPanelCore::askFileRequest(int, const QString& participantName,
                                                const Array<FileRequestInfo>& files, const QString& folder,
                                                std::function<void(FileRequestAnswer)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(FileRequestAnswer{false, folder, false});
        return 0;
    }
    return prompts->askFileRequest(participantName, files, folder,
                                   [done = std::move(done)](bool accepted, QString chosen, bool always) {
                                       done(FileRequestAnswer{accepted, chosen, always});
                                   });
}

void JuxPanelCore::askColor(int rgb, std::function<void(bool, int)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(false, rgb);
        return;
    }
    prompts->askColor(rgb, std::move(done));
}

void JuxPanelCore::withdrawQuestion(Ticket ticket) {
    if (IPrompts* prompts = m_app.controller().prompts())
        prompts->withdraw(ticket);
}

ICurtainControls* JuxPanelCore::curtainManager() { return &m_app.controller().curtain(); }

void JuxPanelCore::setCurtainFlag(int row, bool value) { m_app.controller().setCurtainChoice(row, value); }

void JuxPanelCore::retranslateCoreTexts() {
    Jux& jux = m_app.controller();
    if (!jux.isViewer())
        return;
    jux.commands().updateViewerTitle();
    jux.commands().showRemoteScreenUnavailableText();
}

void JuxPanelCore::updateWallpaper() {
    // X11 has no common wallpaper interface: viewers see the presenter's wallpaper.
    m_app.controller().log("wallpaper choice kept (not hidden on this desktop)");
}

// X11 has no common wallpaper interface (see updateWallpaper).
bool JuxPanelCore::canHideWallpaper() const { return false; }

void JuxPanelCore::setCapturedAreaColor(int rgb) {
    m_app.controller().setHiddenAreaColour(0xff000000u | static_cast<uint32_t>(rgb & 0xffffff));
}

void JuxPanelCore::toggleCapturedMonitor(int n) { m_app.controller().toggleCapturedMonitor(n); }

bool JuxPanelCore::isOrganizer() const { return m_app.controller().sessionDriver().isOrganizer(); }

int JuxPanelCore::organizerId() const { return m_app.controller().sessionDriver().organizerId(); }

int JuxPanelCore::remoteControlHolderId() const {
    Jux& jux = m_app.controller();
    if (jux.isPresenter())
        return jux.presenterEngine().remoteController();
    const ParticipantInfo* holder = m_app.controller().participantList().remoteController();
    return holder ? holder->id : 0;
}

bool JuxPanelCore::presenterSwitchPending() const {
    return m_app.controller().isPresenter() && m_app.controller().participantList().switchTarget().id != 0;
}

int JuxPanelCore::initialViewingDirection() const { return m_app.controller().startMode(); }

bool JuxPanelCore::autoSessionStarted() const { return m_app.controller().autoSessionStarted(); }

QString JuxPanelCore::sessionId() const { return m_app.controller().sessionId(); }

QString JuxPanelCore::loginAddress() const { return m_app.configuration().installation().loginAddress; }

QString JuxPanelCore::joinAddress() const { return m_app.configuration().installation().joinAddress; }

QColor JuxPanelCore::participantColor(int id) const {
    return m_app.controller().participantCommands().participantColour(id);
}

bool JuxPanelCore::sessionFeature(Feature feature) const {
    const SessionSettings& settings = m_app.controller().sessionSettings();
    switch (feature) {
    case ChatFeature:
        return settings.presenterFeatures().chat();
    case ViewerParticipantList:
        return settings.viewerFeatures().participantList();
    case PresenterRecording:
        return settings.presenterFeatures().recording();
    case ViewerRecording:
        return settings.viewerFeatures().recording();
    case ViewerRemoteKeys:
        return settings.viewerFeatures().remoteKeys();
    }
    return false;
}

bool JuxPanelCore::transmissionPaused() const { return m_app.controller().presenterEngine().isPaused(); }

// The program has no session recorder yet: never recording.
bool JuxPanelCore::isRecording() const { return m_app.controller().isRecording(); }

bool JuxPanelCore::sessionLocked() const { return m_app.controller().sessionDriver().isLocked(); }

bool JuxPanelCore::viewerStretched() const { return m_app.controller().viewerWindow().isStretched(); }

bool JuxPanelCore::groupChatAllowed() const { return m_app.controller().groupChatAllowed(); }

void JuxPanelCore::setGroupChatAllowed(bool allowed) {
    m_app.controller().participantCommands().allowGroupChat(allowed);
}

void JuxPanelCore::sendChatLine(int targetId, const ChatLineMessage& line) {
    m_app.controller().participantCommands().sendChatLine(targetId, line);
}

void JuxPanelCore::sendGroupChatState(int targetId, bool allowed) {
    m_app.controller().messages().send(
        allowed ? ModuleSubtype::GROUP_CHAT_ALLOWED : ModuleSubtype::GROUP_CHAT_NOT_ALLOWED, targetId);
}

void JuxPanelCore::pushUrl(int targetId, const QString& address) {
    m_app.controller().messages().send(ModuleSubtype::URL_PUSH, targetId, address);
}

void JuxPanelCore::sendKeyCombination(int targetId, int code) {
    m_app.controller().messages().send(ModuleSubtype::KEY_COMBINATION, targetId, KeyCombinationMessage{code});
}

void JuxPanelCore::setParticipantStatus(int id, int status) {
    m_app.controller().participantCommands().setParticipantStatus(id, status);
}

void JuxPanelCore::sendStatusChange(int targetId, int participantId, int status) {
    m_app.controller().participantCommands().sendStatusChange(targetId, participantId, status);
}

void JuxPanelCore::renameParticipant(int id, const QString& name) {
    m_app.controller().participantCommands().renameParticipant(id, name);
}

void JuxPanelCore::setParticipantColor(int id, const QColor& colour) {
    m_app.controller().participantCommands().chooseParticipantColor(id, colour);
}

void JuxPanelCore::disconnectViewer(int id) { m_app.controller().commands().disconnectViewer(id); }

void JuxPanelCore::togglePause() { m_app.controller().commands().togglePause(); }

void JuxPanelCore::toggleRecording() {
    m_app.controller().toggleRecording();
    m_app.controller().ui().trayChanged();
}

void JuxPanelCore::startRecording(const QString& folder) {
    m_app.controller().startRecording(folder);
    m_app.controller().ui().trayChanged();
}

void JuxPanelCore::stopRecording() {
    m_app.controller().stopRecording();
    m_app.controller().ui().trayChanged();
}

QString JuxPanelCore::recorderFolder() const { return m_app.configuration().recorderFolder(); }

void JuxPanelCore::toggleSessionLock() { m_app.controller().commands().toggleSessionLock(); }

void JuxPanelCore::setViewerStretched(bool stretched) { m_app.controller().commands().setViewerStretched(stretched); }

void JuxPanelCore::endSession() { m_app.controller().commands().endSession(); }

void JuxPanelCore::grantRemoteControl(int viewerId) { m_app.controller().commands().grantRemoteControl(viewerId); }

void JuxPanelCore::stopRemoteControl(int participantId) {
    m_app.controller().commands().stopRemoteControl(participantId);
}

void JuxPanelCore::requestRemoteControl() { m_app.controller().commands().requestRemoteControl(); }

void JuxPanelCore::requestPresenterSwitch(int participantId) {
    m_app.controller().commands().requestPresenterSwitch(participantId);
}

void JuxPanelCore::cancelPresenterSwitch() { m_app.controller().commands().cancelPresenterSwitch(); }

void JuxPanelCore::askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(false, QString());
        return;
    }
    prompts->askText(label, initial, std::move(done));
}

void JuxPanelCore::askColor(const QColor& initial, std::function<void(QColor)> done) {
    IPrompts* prompts = m_app.controller().prompts();
    if (!prompts) {
        done(QColor());
        return;
    }
    const int rgb = initial.isValid() ? static_cast<int>(initial.rgb() & 0xffffff) : 0xffffff;
    prompts->askColor(rgb, [done = std::move(done)](bool chosen, int picked) {
        done(chosen ? QColor(QRgb(0xff000000u | static_cast<unsigned>(picked))) : QColor());
    });
}

} // namespace velmio
