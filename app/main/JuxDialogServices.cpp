#include "JuxDialogServices.h"

#include "app/core/controller/Application.h"
#include "app/core/languages/LanguageManager.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/messages/ModuleSubtype.h"
#include "foundation/xml/XmlNode.h"

namespace velmio {

Jux& JuxDialogServices::jux() const { return m_app.controller(); }

ConfigurationManager& JuxDialogServices::configuration() { return m_app.configuration(); }

IPrompts* JuxDialogServices::prompts() { return jux().prompts(); }

QString JuxDialogServices::productName() const { return SessionErrorTexts::productName(); }

QString JuxDialogServices::versionString() const { return jux().versionString(); }

QString JuxDialogServices::productSiteAddress() const {
    return m_app.configuration().installation().productSiteAddress;
}

bool JuxDialogServices::openWebPage(const QString& address) { return jux().openWebPage(address); }

QList<LanguageEntry> JuxDialogServices::languages() const { return m_app.languages().entries(); }

int JuxDialogServices::languageIndex() const {
    return m_app.languages().count() == 0 ? -1 : m_app.languages().languageIndex();
}

void JuxDialogServices::setLanguage(int index) { m_app.languages().setLanguage(index); }

void JuxDialogServices::setPauseText(const QString& text) { jux().setPauseText(text); }

void JuxDialogServices::setConnectionLogEnabled(bool on) { jux().setConnectionLogEnabled(on); }

void JuxDialogServices::proxySettingsEdited() { m_app.configuration().markProxySettingsChanged(); }

bool JuxDialogServices::isCompositionAvailable() const { return jux().aeroManager().isCompositionAvailable(); }

void JuxDialogServices::checkForUpdates() { jux().checkForUpdatesManually(); }

void JuxDialogServices::updateCheckEnded() { jux().endManualUpdateCheck(); }

bool JuxDialogServices::isViewer() const { return jux().isViewer(); }

bool JuxDialogServices::isPresenter() const { return jux().isPresenter(); }

bool JuxDialogServices::isOrganizer() const { return jux().sessionDriver().isOrganizer(); }

int JuxDialogServices::ownParticipantId() const { return jux().sessionDriver().ownPartyId(); }

QList<int> JuxDialogServices::participantIds() const {
    QList<int> ids;
    const ParticipantList& list = jux().participantList();
    for (int i = 0; i < list.count(); ++i) {
        if (const ParticipantInfo* p = list.at(i))
            ids.append(p->id);
    }
    return ids;
}

const SessionSettings& JuxDialogServices::sessionSettings() const { return jux().sessionSettings(); }

const ApplicationSettings& JuxDialogServices::applicationSettings() const { return jux().applicationSettings(); }

bool JuxDialogServices::takeSettingsChanged() {
    const int mode = jux().sessionMode();
    const bool presenter = jux().isPresenter();
    if (mode == m_seenMode && presenter == m_seenPresenter)
        return false;
    m_seenMode = mode;
    m_seenPresenter = presenter;
    return true;
}

void JuxDialogServices::setPictureQuality(int quality) { jux().commands().setSessionPictureQuality(quality); }

void JuxDialogServices::setDisableAeroEffect(bool on) {
    // Desktop composition cannot be switched on this system; the choice lasts for the session.
    jux().log("desktop composition switch for this session: %s", on ? "off" : "on");
}

void JuxDialogServices::setInstantScreen(bool on) { jux().commands().setInstantScreenBuildup(on); }

void JuxDialogServices::setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) {
    jux().commands().setSessionFeatures(presenter, viewer);
}

void JuxDialogServices::setZoomPercent(int percent) { jux().setZoomPercent(percent); }

void JuxDialogServices::setViewerPointers(bool on) { jux().setClickPointersAllowed(on); }

void JuxDialogServices::sendSettingsChange(int targetId, const XmlNode& settings) {
    jux().messages().send(ModuleSubtype::SETTINGS_CHANGE, targetId, settings);
}

void JuxDialogServices::updateRecordingState() { jux().ui().trayChanged(); }

int JuxDialogServices::serviceStatus() const { return jux().serviceManager().queryServiceStatus(); }

void JuxDialogServices::leaveSession() {
    // Waiting in the lounge the join is still under way (the session is reserved): leaving
    // then means giving the join up.
    if (SessionCommunicator::isInSession(jux().sessionState()))
        jux().commands().leaveSession();
    else
        jux().commands().cancelJoin();
}

void JuxDialogServices::exitApplication() { jux().exitApplication(); }

QString JuxDialogServices::screenName() const { return jux().screenName(); }

void JuxDialogServices::requestAccountRegistration(const RegistrationData& form) {
    jux().requestAccountRegistration(form);
}

void JuxDialogServices::loadProfiles() { jux().loadProfiles(); }

void JuxDialogServices::requestDownload(const QString& url, int tag) { jux().requestDownload(url, tag); }

} // namespace velmio
