#pragma once
// IDialogServices: what the settings pages, the about box, the sign-up, update and
// waiting-lounge dialogs need of the controller beyond the panels' IPanelCore. The program
// implements it over the controller (app/main); tests use a fake that records the calls.
//
// GUI thread only. Nothing is thrown. Questions and message boxes go through prompts()
// (no nested event loop); a null prompts() means nobody can be asked (the answer is "no").
// Returned references are owned by the implementation and live as long as it.

#include "app/core/languages/LanguageEntry.h"
#include "session/worker/CommThread.h"

#include <QList>
#include <QString>

namespace velmio {

class ApplicationSettings;
class ConfigurationManager;
class IPrompts;
class PresenterFeatures;
class SessionSettings;
class ViewerFeatures;
class XmlNode;

class IDialogServices {
public:
    virtual ~IDialogServices() = default;

    virtual ConfigurationManager& configuration() = 0;
    virtual IPrompts* prompts() = 0;
    virtual QString productName() const = 0;
    // Version and build joined by a point.
    virtual QString versionString() const = 0;
    // The product's web site (https), empty when the installation names none.
    virtual QString productSiteAddress() const = 0;
    // Opens a web page in the user's browser; false when nothing took it.
    virtual bool openWebPage(const QString& address) = 0;

    // The user-interface languages and the current one (-1 when the list is empty).
    virtual QList<LanguageEntry> languages() const = 0;
    virtual int languageIndex() const = 0;
    virtual void setLanguage(int index) = 0;

    // Options that act on the running program at once.
    virtual void setPauseText(const QString& text) = 0;
    virtual void setConnectionLogEnabled(bool on) = 0;
    // The proxy of the next session start or join is the one on the settings page.
    virtual void proxySettingsEdited() = 0;
    // Desktop composition that could be switched off (never on X11).
    virtual bool isCompositionAvailable() const = 0;
    // A check the user asked for ("no new version" is shown); the controller re-enables the
    // settings page's button when it has ended.
    virtual void checkForUpdates() = 0;
    // An update check or download has ended: the settings page's button is enabled again
    // and the manual-check flag cleared.
    virtual void updateCheckEnded() = 0;

    // The running session.
    virtual bool isViewer() const = 0;
    virtual bool isPresenter() const = 0;
    virtual bool isOrganizer() const = 0;
    virtual int ownParticipantId() const = 0;
    // Ids of every participant in list order (the own one included).
    virtual QList<int> participantIds() const = 0;
    // The session settings, read; the operations below change them.
    virtual const SessionSettings& sessionSettings() const = 0;
    // The settings snapshot of the running session.
    virtual const ApplicationSettings& applicationSettings() const = 0;
    // True once after the session settings were replaced (created session, taken presenter
    // role, ended session); the call clears the flag.
    virtual bool takeSettingsChanged() = 0;
    // The session's picture quality: the session settings take it (the presenter's frames
    // follow it).
    virtual void setPictureQuality(int quality) = 0;
    virtual void setDisableAeroEffect(bool on) = 0;
    // Instant screen build-up: the session settings and the presenter engine take it.
    virtual void setInstantScreen(bool on) = 0;
    // The features of the session settings, as the page edited them.
    virtual void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) = 0;
    // The presenter's outgoing picture scale (1..100) for this session only.
    virtual void setZoomPercent(int percent) = 0;
    // The presenter engine's display of the viewers' click pointers.
    virtual void setViewerPointers(bool on) = 0;
    // The session settings as changed (their XML form) to one participant.
    virtual void sendSettingsChange(int targetId, const XmlNode& settings) = 0;
    // The tray's recording entry follows the session settings (the tray's hook; nothing
    // while the program has no tray).
    virtual void updateRecordingState() = 0;
    // The helper service: its status (ServiceManager codes) and a switch. This system has
    // none; the page keeps its button disabled.
    virtual int serviceStatus() const = 0;
    virtual bool hasHelperService() const = 0;
    virtual void leaveSession() = 0;
    virtual void exitApplication() = 0;
    virtual QString screenName() const = 0;

    // Requests of the web-request worker.
    virtual void requestAccountRegistration(const RegistrationData& form) = 0;
    virtual void loadProfiles() = 0;
    // tag 0: a waiting-lounge picture (stored through the lounge's cache path).
    virtual void requestDownload(const QString& url, int tag) = 0;
    // The viewer waits in the lounge (cleared when the lounge is closed).
    virtual void setInWaitingLounge(bool on) = 0;
};

} // namespace velmio
