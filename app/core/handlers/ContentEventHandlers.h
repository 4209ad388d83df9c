#pragma once
// ContentEventHandlers: the module messages with content (chat lines, web-address pushes,
// screen names, status signs, colours, the company logo, the whiteboard, session texts,
// session settings and their changes), previews, dropped files, and the proxy-credential
// question of the network threads. Each goes to whatever shows it; the session settings
// are kept here, the participant list's names, status signs and colours through the
// participant family's transitions, the session's own values (group chat, own screen name) through the session's
// life's.
//
// The senders of these messages are here too (names, status signs, colours, the logo, the
// session settings, chat lines): each hands its value to the one module sender
// (ModuleSender), as the other families do; the bytes are the messages library's.
//
// A pushed web address is shown as plain text and opened only when it is http or https and
// the user said yes; other addresses are only shown, and at most a few questions are open.
// Received group-chat switches are followed, not passed on. The logo is scaled to at most 1024 x 1024 before it is
// sent.
//
// GUI thread only. Who sent what was checked before these handlers run (the rule the table
// of kinds names, ModuleSenderPolicy).
//
// Whiteboard messages go to the whiteboard panel with their sender. A file offer (one per
// participant at a time, counted in its sender's bound on the way) goes to the
// file-transfer adapter's fileRequest, which the file-transfer panel answers.

#include "app/core/events/ControllerEventQueue.h"
#include "app/core/handlers/EventHandlerFamily.h"
#include "app/messages/CompanyLogoMessage.h"

#include <optional>

#include <QColor>
#include <QImage>
#include <QString>

namespace velmio {

struct ChatLineMessage;
class ConfigurationManager;
class CredentialExchange;
class CurtainChoiceStore;
class FileReceive;
class FileTransferDispatcher;
class IControllerLoop;
class ModuleSender;
class ParticipantEventHandlers;
class ParticipantList;
class PresenterFeatures;
class ProviderCommunicator;
class SessionColours;
class SessionCommunicator;
class SessionEventHandlers;
class SessionLifecycle;
class SessionSettings;
class SessionState;
class ViewerCommunicator;
class ViewerFeatures;

class ContentEventHandlers : public EventHandlerFamily {
public:
    // The strip shows a logo in 250 x 56 pixels; a logo of at most 512 per side (1 MiB) is
    // sharp there and arrives whole at a newcomer behind the other messages of its join,
    // well within what the receiver's queue holds of one sender.
    static constexpr int MaxLogoSide = 512;
    static_assert(8 + 4LL * MaxLogoSide * MaxLogoSide <= ControllerEventQueue::MaxWaitingBytesPerSender / 2,
                  "the largest logo must leave room for the rest of a join");
    // Pushed web addresses waiting for an answer at most.
    static constexpr int MaxOpenPushQuestions = 3;

    struct Collaborators {
        IControllerLoop& loop;
        const SessionState& state;
        const ParticipantList& participants;
        SessionColours& colours;
        SessionSettings& sessionSettings;
        ConfigurationManager& config;
        CredentialExchange& credentials;
        CurtainChoiceStore& curtainChoices;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        ViewerCommunicator& viewer;
        FileTransferDispatcher& fileTransfer;
        FileReceive& fileReceive;
        SessionEventHandlers& sessionEvents;
        SessionLifecycle& lifecycle;
        ParticipantEventHandlers& participantEvents;
    };

    ContentEventHandlers(ControllerOutlets& out, Collaborators collaborators)
        : EventHandlerFamily(out), m_c(collaborators) {}
    void handle(ControllerEvent& event) override;

    // 'A', 'B', 'K' to one participant.
    void sendStatusChange(int targetId, int participantId, int status, bool notify);
    void sendParticipantName(int targetId, int participantId, const QString& name, bool notify);
    void sendColor(int targetId, int participantId, const QColor& colour);
    // 'K' to every participant that is not the organizer; the colour's owner only when
    // includeOwner.
    void broadcastColor(int participantId, const QColor& colour, bool includeOwner);
    // The user chose a colour for a participant (already in the colour manager): the
    // participant's click pointer takes it; the organizer tells everybody, anyone else tells
    // the organizer ('O').
    void setParticipantColor(const QColor& colour, int participantId);
    // 21: the session settings, to a participant that has just joined.
    void sendSessionSettings(int targetId);
    // 'L': the configured company logo (no file or no picture: nothing is sent).
    void sendCompanyLogo(int targetId);
    // The logo of the picture file, scaled to at most MaxLogoSide on each side; nothing
    // when the file does not exist or is not a picture.
    static std::optional<CompanyLogoMessage> readCompanyLogo(const QString& path);
    // '=': a chat line from this participant to one other, in the own colour and with the
    // prefix the chat pane writes (ChatLineMessage::prefixOf).
    void sendChatLine(int targetId, const QString& text);
    // A line a panel made (colour, prefix, text), sent as it is.
    void sendChatLine(int targetId, const ChatLineMessage& line);
    // The own screen name changed.
    void setScreenName(const QString& name);
    // The user renamed a participant in the list (unknown ids: nothing): the panels hear of
    // it, the own name follows, and every other participant is told.
    void renameParticipant(int id, const QString& name);
    // The user chose a colour for a participant: the colour manager and the list take it,
    // then it goes out as setParticipantColor says.
    void chooseParticipantColor(int id, const QColor& colour);
    // The status sign the user set for a participant, kept in the list.
    void setParticipantStatus(int id, int status);
    // The participant's colour in this session (an id without one is given the next one).
    QColor participantColour(int id);
    // The in-session settings page's edits of the kept session settings; the picture
    // quality is the presenter's frames' at once, and instant build-up goes to the presenter engine.
    void setSessionPictureQuality(int quality);
    void setInstantScreenBuildup(bool on);
    void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer);
    // Received session settings applied on a viewer that is not the organizer.
    void applySessionSettings();
    // The viewer window asks to send files: the chosen ones are offered to the presenter
    // (the one in the list when the files are chosen). Without prompts nothing happens.
    void offerFilesToPresenter();

    // The logo the presenter sent (null: none).
    QImage presenterLogo() const { return m_presenterLogo; }

private:
    // The sender of every module message this family sends.
    ModuleSender messages() const;
    void onProxyCredentialsRequested(uint64_t serial);
    void onSessionSettings(ControllerEvent& event);
    void onWhiteboardMessage(ControllerEvent& event);
    void onSettingsChange(ControllerEvent& event);
    void onUrlPush(ControllerEvent& event);
    void onScreenName(ControllerEvent& event);
    void onStatusSign(ControllerEvent& event);
    void onColor(ControllerEvent& event, bool forOrganizer);
    void onCompanyLogo(ControllerEvent& event);
    // On a presenter: the participant's click pointer, when it has one, is drawn again in
    // the colour the participant has now.
    void refreshClickPointer(int participantId);

    Collaborators m_c;
    int m_openPushQuestions = 0;
    QImage m_presenterLogo;
};

} // namespace velmio
