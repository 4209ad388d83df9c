#pragma once
// IPanelCore: what the main window and the panels use of the controller and its
// configuration. The program implements it over the controller; tests use a fake.
//
// GUI thread only. Nothing is thrown. Answers to questions arrive later through the
// callbacks (no nested event loop); a callback may never come when the question is
// withdrawn.

#include "app/messages/ChatLineMessage.h"
#include "app/panels/HelpBalloon.h"
#include "app/panels/PanelParticipant.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmio {

class ICurtainControls;
class FileReceive;
class FileRequestInfo;
class FileSend;
class IPromptSink;
template <typename T>
class Array;

class IPanelCore {
public:
    virtual ~IPanelCore() = default;

    // 0 no session, 1 presenting, 2 viewing.
    virtual int sessionMode() const = 0;
    // The translated product name (window and message titles).
    virtual QString productName() const = 0;

    // Starts a join with the nine digits of the session ID.
    virtual void joinSession(const QString& sessionId, const QString& password, const QString& screenName) = 0;
    virtual void cancelJoin() = 0;
    virtual void leaveSession() = 0;
    virtual void exitApplication() = 0;
    // Starts a presenter session at once with the standard profile (the tray's quick start).
    virtual void quickStartSession() {}
    // Forgets the presenter role of a session that is not running (the tray's Join Session).
    virtual void clearPresenterFlag() {}
    virtual QString screenName() const = 0;
    virtual QString sessionPassword() const = 0;

    // The account's profile list has arrived (not empty).
    virtual bool hasProfiles() const = 0;
    // Requests the profile list; its arrival is told through the panels' onProfilesChanged.
    virtual void loadProfiles() = 0;

    virtual void stopPanelBlinking(int panelId) = 0;

    // The user's settings the panels follow (config.ini, kept by the core): whether help
    // balloons show at all, whether one balloon still shows (its box was not unchecked),
    // and the file of the company logo (empty: none yet).
    virtual bool showHelpBalloons() const = 0;
    virtual bool isBalloonVisible(HelpBalloon balloon) const = 0;
    virtual void setBalloonVisible(HelpBalloon balloon, bool visible) = 0;
    virtual QString companyLogoFile() const = 0;

    // The logo the presenter sent (null when none).
    virtual QPixmap presenterLogo() const = 0;

    // Whether a compositing manager runs on the desktop now: only then does a window's
    // transparent part show what lies below it (without one it shows black), so windows of
    // an irregular shape are shaped instead.
    virtual bool hasCompositingManager() const { return false; }

    // A yes/no question titled with the product name, Yes the default.
    virtual void askYesNo(const QString& text, std::function<void(bool yes)> done) = 0;
    // Where the input fields report refused entries.
    virtual IPromptSink& promptSink() = 0;

    // --- Content panels (file transfer, application selection, preview) ---
    // Every operation below has a do-nothing default, so a core without the feature still
    // builds the panels.
    using Ticket = uint64_t;

    virtual bool isPresenterInSession() const { return false; }
    // The current session's file-transfer switch for the local role.
    virtual bool fileTransferFeature() const { return false; }

    // The adapters whose signals report transfers (emitted on worker threads; connect
    // queued). Null: no transfers.
    virtual const FileSend* fileSend() { return nullptr; }
    virtual const FileReceive* fileReceive() { return nullptr; }
    virtual void offerFiles(const QList<int>& participants, const QStringList& paths) {
        (void)participants;
        (void)paths;
    }
    // Answers an offer with the own display name; folder ends with a separator.
    virtual void answerFileRequest(int participant, const QString& folder, const Array<FileRequestInfo>& files,
                                   bool accepted) {
        (void)participant;
        (void)folder;
        (void)files;
        (void)accepted;
    }
    virtual void cancelFileTransfers(int participant) { (void)participant; }
    virtual void cancelAllFileTransfers() {}

    // The standard open-files dialog; done gets the chosen files (empty: cancelled).
    virtual void askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                              std::function<void(QStringList files)> done) {
        (void)caption;
        (void)folder;
        (void)filter;
        done({});
    }
    // The request dialog for an offer: done gets the outcome. Returns a ticket for
    // withdrawQuestion (0: answered already).
    struct FileRequestAnswer {
        bool accepted = false;
        QString folder;
        bool alwaysApply = false;
    };
    virtual Ticket askFileRequest(int participant, const QString& participantName, const Array<FileRequestInfo>& files,
                                  const QString& folder, std::function<void(FileRequestAnswer)> done) {
        (void)participant;
        (void)participantName;
        (void)files;
        FileRequestAnswer no;
        no.folder = folder;
        done(no);
        return 0;
    }
    // The colour dialog on rgb (0xRRGGBB); done(false, ...) when cancelled.
    virtual void askColor(int rgb, std::function<void(bool chosen, int rgb)> done) { done(false, rgb); }
    virtual void withdrawQuestion(Ticket ticket) { (void)ticket; }

    // The curtain's controls (null: none) and the controller's copies of its fixed rows.
    virtual ICurtainControls* curtainManager() { return nullptr; }
    // row 0 new applications shown; rows 1-4 hidden when hidden is true.
    virtual void setCurtainFlag(int row, bool value) {
        (void)row;
        (void)value;
    }
    virtual void updateWallpaper() {}
    // Whether this desktop lets the presenter hide its wallpaper from viewers (without, the
    // application selection offers no wallpaper row).
    virtual bool canHideWallpaper() const { return false; }
    // The language changed: what the core shows outside the panels (the viewer window's
    // title and its unavailable-screen message) is written again.
    virtual void retranslateCoreTexts() {}
    // The shared screen source: hidden-area colour (0xRRGGBB) and toggling whether
    // monitor n (1-4) is shared.
    virtual void setCapturedAreaColor(int rgb) { (void)rgb; }
    virtual void toggleCapturedMonitor(int n) { (void)n; }
    // --- The session's participants and roles (read when used, never kept) ---
    // Every participant in list order: a copy of the whole list, as long as the list is. A
    // panel's work for one participant (a join, a leave) reads the operations below, which
    // cost the same whatever the list's length.
    virtual QList<PanelParticipant> participants() const { return {}; }
    // The participant with the id, if it is in the list.
    virtual std::optional<PanelParticipant> participant(int id) const {
        for (const PanelParticipant& p : participants())
            if (p.id == id)
                return p;
        return std::nullopt;
    }
    virtual int participantCount() const { return static_cast<int>(participants().size()); }
    // The id of the (first) participant flagged as presenter; 0 when none.
    virtual int presenterId() const {
        for (const PanelParticipant& p : participants())
            if (p.isPresenter)
                return p.id;
        return 0;
    }
    virtual int ownParticipantId() const { return 0; }
    virtual bool isPresenter() const { return sessionMode() == 1; }
    virtual bool isViewer() const { return sessionMode() == 2; }
    virtual bool isOrganizer() const { return false; }
    virtual int organizerId() const { return 0; }
    // The participant holding remote control (the presenter's engine on the presenter, the
    // list elsewhere); 0 when none.
    virtual int remoteControlHolderId() const { return 0; }
    // A presenter switch asked for by this presenter is waiting for its answer.
    virtual bool presenterSwitchPending() const { return false; }
    virtual int initialViewingDirection() const { return 0; }
    // The session was started or joined at its configured time.
    virtual bool autoSessionStarted() const { return false; }
    // The nine digits of the session ID (no dashes).
    virtual QString sessionId() const { return QString(); }
    // The installation's web log-in and web join addresses (empty: not configured).
    virtual QString loginAddress() const { return QString(); }
    virtual QString joinAddress() const { return QString(); }
    virtual QColor participantColor(int id) const {
        (void)id;
        return QColor();
    }

    // The session's feature switches.
    enum Feature { ChatFeature, ViewerParticipantList, PresenterRecording, ViewerRecording, ViewerRemoteKeys };
    virtual bool sessionFeature(Feature feature) const {
        (void)feature;
        return false;
    }
    virtual bool transmissionPaused() const { return false; }
    virtual bool isRecording() const { return false; }
    virtual bool sessionLocked() const { return false; }
    virtual bool viewerStretched() const { return false; }
    virtual bool groupChatAllowed() const { return true; }
    virtual void setGroupChatAllowed(bool allowed) { (void)allowed; }

    // --- What the session panels ask the core to do ---
    // What the panels send to other participants, one participant at a time: values; the
    // core makes the module message of each (app/messages) and sends it.
    // A chat line ('=').
    virtual void sendChatLine(int targetId, const ChatLineMessage& line) {
        (void)targetId;
        (void)line;
    }
    // The presenter's group-chat switch ('>' allowed, '?' not).
    virtual void sendGroupChatState(int targetId, bool allowed) {
        (void)targetId;
        (void)allowed;
    }
    // A web address for the participant to open ('<').
    virtual void pushUrl(int targetId, const QString& address) {
        (void)targetId;
        (void)address;
    }
    // A key combination for the presenter's machine ('F', a KeyCombinationMessage code).
    virtual void sendKeyCombination(int targetId, int code) {
        (void)targetId;
        (void)code;
    }
    // The list's record only.
    virtual void setParticipantStatus(int id, int status) {
        (void)id;
        (void)status;
    }
    virtual void sendStatusChange(int targetId, int participantId, int status) {
        (void)targetId;
        (void)participantId;
        (void)status;
    }
    // The list's record, the chat and file-transfer names, and the own screen name when it
    // was the own participant's name; then the new name to every other participant.
    virtual void renameParticipant(int id, const QString& name) {
        (void)id;
        (void)name;
    }
    // The colour manager, the list's record and the participants (organizer rule).
    virtual void setParticipantColor(int id, const QColor& colour) {
        (void)id;
        (void)colour;
    }
    virtual void disconnectViewer(int id) { (void)id; }
    virtual void togglePause() {}
    // Stops a recording, else starts one in the settings' folder (the session tool bar).
    virtual void toggleRecording() {}
    // The tray's recording entry: starts in the recorder's folder, or stops.
    virtual void startRecording(const QString& folder) { (void)folder; }
    virtual void stopRecording() {}
    virtual QString recorderFolder() const { return QString(); }
    virtual void toggleSessionLock() {}
    virtual void setViewerStretched(bool stretched) { (void)stretched; }
    virtual void endSession() {}
    virtual void grantRemoteControl(int viewerId) { (void)viewerId; }
    virtual void stopRemoteControl(int participantId) { (void)participantId; }
    // 'C' to the presenter (the organizer asks for control).
    virtual void requestRemoteControl() {}
    virtual void requestPresenterSwitch(int participantId) { (void)participantId; }
    virtual void cancelPresenterSwitch() {}

    // A line of text (the rename); accepted false: cancelled. The default cancels.
    virtual void askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) {
        (void)label;
        (void)initial;
        done(false, QString());
    }
    // A colour; an invalid colour: cancelled. The default cancels.
    virtual void askColor(const QColor& initial, std::function<void(QColor)> done) {
        (void)initial;
        done(QColor());
    }
};

} // namespace velmio
