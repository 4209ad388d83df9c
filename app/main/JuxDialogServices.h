#pragma once
// JuxDialogServices: the settings pages' and dialogs' view of the controller
// (IDialogServices) over the application object, its controller and its languages. The
// settings of the running session are reported as new once after the session or the own
// role changed (a session created or joined, the presenter role taken, the session ended).
// GUI thread only.

#include "app/dialogs/IDialogServices.h"

namespace velmio {

class Application;
class Jux;

class JuxDialogServices : public IDialogServices {
public:
    explicit JuxDialogServices(Application& app) : m_app(app) {}

    ConfigurationManager& configuration() override;
    IPrompts* prompts() override;
    QString productName() const override;
    QString versionString() const override;
    QString productSiteAddress() const override;
    bool openWebPage(const QString& address) override;
    QList<LanguageEntry> languages() const override;
    int languageIndex() const override;
    void setLanguage(int index) override;
    void setPauseText(const QString& text) override;
    void setConnectionLogEnabled(bool on) override;
    void proxySettingsEdited() override;
    bool isCompositionAvailable() const override;
    void checkForUpdates() override;
    void updateCheckEnded() override;
    bool isViewer() const override;
    bool isPresenter() const override;
    bool isOrganizer() const override;
    int ownParticipantId() const override;
    QList<int> participantIds() const override;
    const SessionSettings& sessionSettings() const override;
    const ApplicationSettings& applicationSettings() const override;
    bool takeSettingsChanged() override;
    void setPictureQuality(int quality) override;
    void setDisableAeroEffect(bool on) override;
    void setInstantScreen(bool on) override;
    void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) override;
    void setZoomPercent(int percent) override;
    void setViewerPointers(bool on) override;
    void sendSettingsChange(int targetId, const XmlNode& settings) override;
    void updateRecordingState() override;
    int serviceStatus() const override;
    bool hasHelperService() const override { return false; }
    void leaveSession() override;
    void exitApplication() override;
    QString screenName() const override;
    void requestAccountRegistration(const RegistrationData& form) override;
    void loadProfiles() override;
    void requestDownload(const QString& url, int tag) override;
    void setInWaitingLounge(bool on) override { m_inLounge = on; }
    bool inWaitingLounge() const { return m_inLounge; }

private:
    Jux& jux() const;

    Application& m_app;
    int m_seenMode = -1;
    bool m_seenPresenter = false;
    bool m_inLounge = false;
};

} // namespace velmio
