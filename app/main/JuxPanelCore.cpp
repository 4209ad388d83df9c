#include "JuxPanelCore.h"

#include "app/core/Application.h"
#include "app/core/ParticipantList.h"

#include <QCoreApplication>

namespace velmio {

int JuxPanelCore::sessionMode() const { return m_app.sessionMode(); }

QString JuxPanelCore::productName() const { return QCoreApplication::translate("MainWindow", "Velmio"); }

void JuxPanelCore::joinSession(const QString& sessionId, const QString&, const QString& screenName) {
    // The session lifecycle takes the join; until it is part of this program the request
    // is only logged (without the password).
    m_app.controller().log("join requested: session %s as \"%s\"", sessionId.toUtf8().constData(),
                           screenName.toUtf8().constData());
}

void JuxPanelCore::cancelJoin() { m_app.controller().log("join cancelled"); }

void JuxPanelCore::leaveSession() { m_app.controller().log("leave requested"); }

void JuxPanelCore::exitApplication() { m_app.controller().exitApplication(); }

QString JuxPanelCore::screenName() const { return m_app.controller().pendingScreenName(); }

QString JuxPanelCore::sessionPassword() const { return m_app.controller().pendingSessionPassword(); }

bool JuxPanelCore::hasProfiles() const { return !m_app.controller().configuration().profiles().isEmpty(); }

void JuxPanelCore::loadProfiles() { m_app.controller().requestWorker().requestProfilesLoad(); }

void JuxPanelCore::stopPanelBlinking(int panelId) {
    if (m_stopBlinking)
        m_stopBlinking(panelId);
}

bool JuxPanelCore::getBool(const QString& key, bool defaultValue, const QString& subgroup) const {
    return m_app.controller().configuration().getBool(key, defaultValue, subgroup);
}

QString JuxPanelCore::getString(const QString& key, const QString& defaultValue, const QString& subgroup) const {
    return m_app.controller().configuration().getString(key, defaultValue, subgroup);
}

bool JuxPanelCore::isBalloonVisible(const QString& balloonKey, bool defaultValue) const {
    return m_app.controller().configuration().isBalloonVisible(balloonKey, defaultValue);
}

void JuxPanelCore::setBalloonVisible(const QString& balloonKey, bool visible) {
    m_app.controller().configuration().setBalloonVisible(balloonKey, visible);
}

QPixmap JuxPanelCore::presenterLogo() const { return QPixmap(); }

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

const ParticipantList* JuxPanelCore::participantList() const { return &ParticipantList::instance(); }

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

FileSend* JuxPanelCore::fileSend() { return &m_app.controller().fileSend(); }

FileReceive* JuxPanelCore::fileReceive() { return &m_app.controller().fileReceive(); }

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

CurtainManager* JuxPanelCore::curtainManager() { return &m_app.controller().curtainManager(); }

void JuxPanelCore::setCurtainFlag(int row, bool value) { m_app.controller().setCurtainChoice(row, value); }

void JuxPanelCore::updateWallpaper() {
    // X11 has no common wallpaper interface: viewers see the presenter's wallpaper.
    m_app.controller().log("wallpaper choice kept (not hidden on this desktop)");
}

void JuxPanelCore::setCapturedAreaColor(int rgb) {
    m_app.controller().desktopMonitor().setHiddenAreaColour(0xff000000u | static_cast<uint32_t>(rgb & 0xffffff));
}

void JuxPanelCore::toggleCapturedMonitor(int n) { m_app.controller().desktopMonitor().onCapturingChanged(n); }

} // namespace velmio
