#pragma once
// HandlerFamilies: the controller's handler families and the two operation sets beside them
// (the session's life, the profile answers), built together and each given the
// collaborators it uses. They hold references to each other and to the controller's
// parts; none uses another before all are built. Owned by the controller, which dispatches
// each event record to one family. The user interface's session and participant commands
// (ISessionCommands, IParticipantCommands) go through here to the family that owns that state.
//
// Two families own state the others read: the session's life (SessionLifecycle) the session's
// state, the participant family the participant list. Each is built before the families that
// hold a const view of what it owns (the session's life first, the participant family next).
//
// GUI thread only. Nothing throws.

#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/IParticipantCommands.h"
#include "app/core/handlers/ISessionCommands.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/ProgramEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/settings/ProfileAnswers.h"

namespace velmio {

class AccountState;
class CommThread;
class ConfigurationManager;
class ControllerOutlets;
class CredentialExchange;
class CurtainChoiceStore;
class IControllerLoop;
class DesktopPlatform;
class KeyCombinationInjector;
class PresenterSwitch;
class RecordingCommands;
class RequestWorkerHost;
class SessionColours;
class TimedSessions;
struct ControllerRecords;
struct SessionEngines;

struct HandlerFamilies final : ISessionCommands, IParticipantCommands {
    // Everything the families use, all owned by the controller.
    struct Parts {
        ControllerOutlets& out;
        IControllerLoop& loop;
        PresenterSwitch& presenterSwitch;
        TimedSessions& timed;
        AccountState& account;
        SessionColours& colours;
        ConfigurationManager& config;
        ControllerRecords& records;
        CredentialExchange& credentials;
        CurtainChoiceStore& curtainChoices;
        SessionEngines& engines;
        CommThread& worker;
        RequestWorkerHost& workerHost;
        DesktopPlatform& platform;
        RecordingCommands& recording;
        KeyCombinationInjector& keys;
    };

    explicit HandlerFamilies(const Parts& parts);
    HandlerFamilies(const HandlerFamilies&) = delete;
    HandlerFamilies& operator=(const HandlerFamilies&) = delete;

    void startSession(const QString& key, const QString& password, const QString& screenName, bool strictKey) override {
        lifecycle.startSession(key, password, screenName, strictKey);
    }
    void quickStartSession(bool standardProfile) override { lifecycle.quickStartSession(standardProfile); }
    void joinSession(const QString& sessionId, const QString& password, const QString& screenName) override {
        lifecycle.joinSession(sessionId, password, screenName);
    }
    void cancelJoin() override { lifecycle.cancelJoin(); }
    void leaveSession() override { lifecycle.leaveSession(); }
    void endSession() override { lifecycle.endSession(); }
    void clearSession(bool afterSession, const QString& message, std::function<void()> then) override {
        lifecycle.clearSession(afterSession, message, std::move(then));
    }
    void checkAutoSession(int64_t now) override { lifecycle.checkAutoSession(now); }
    void forgetPresenterRole() override { lifecycle.forgetPresenterRole(); }
    void requestPresenterSwitch(int viewerId) override { participants.requestPresenterSwitch(viewerId); }
    void cancelPresenterSwitch() override { participants.cancelPresenterSwitch(); }
    void forgetSwitchTarget() override { participants.forgetSwitchTarget(); }
    void disconnectViewer(int viewerId) override { participants.disconnectViewer(viewerId); }
    void toggleSessionLock() override { participants.toggleSessionLock(); }
    void togglePause() override { remoteControl.onMenuPauseSession(); }
    void grantRemoteControl(int viewerId) override { remoteControl.startRemoteControl(viewerId); }
    void stopRemoteControl(int participantId) override { remoteControl.stopRemoteControl(participantId); }
    void requestRemoteControl() override { remoteControl.requestRemoteControl(); }
    void updateViewerTitle() override { session.updateViewerTitle(); }
    void showRemoteScreenUnavailableText() override { session.showRemoteScreenUnavailableText(); }
    void setViewerDimmed(bool dimmed) override { session.setViewerDimmed(dimmed); }
    void placeOverViewerWindow(QWidget* overlay) override { session.placeOverViewerWindow(overlay); }
    void setViewerBlinkCounter(int counter) override { session.setViewerBlinkCounter(counter); }
    void setViewerStretched(bool stretched) override { session.setViewerStretched(stretched); }
    QImage viewerWindowPicture() override { return session.viewerWindowPicture(); }
    void setSessionPictureQuality(int quality) override { content.setSessionPictureQuality(quality); }
    void setInstantScreenBuildup(bool on) override { content.setInstantScreenBuildup(on); }
    void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) override {
        content.setSessionFeatures(presenter, viewer);
    }

    void sendChatLine(int targetId, const QString& text) override { content.sendChatLine(targetId, text); }
    void sendChatLine(int targetId, const ChatLineMessage& line) override { content.sendChatLine(targetId, line); }
    void setParticipantStatus(int id, int status) override { content.setParticipantStatus(id, status); }
    void sendStatusChange(int targetId, int participantId, int status) override {
        content.sendStatusChange(targetId, participantId, status, true);
    }
    void renameParticipant(int id, const QString& name) override { content.renameParticipant(id, name); }
    void chooseParticipantColor(int id, const QColor& colour) override { content.chooseParticipantColor(id, colour); }
    QColor participantColour(int id) override { return content.participantColour(id); }
    void allowGroupChat(bool allowed) override { lifecycle.groupChatSwitched(allowed); }

    SessionLifecycle lifecycle;
    ParticipantEventHandlers participants;
    ProfileAnswers profileAnswers;
    SessionEventHandlers session;
    RemoteControlEventHandlers remoteControl;
    ContentEventHandlers content;
    ProgramEventHandlers program;
};

} // namespace velmio
