#pragma once
// SessionEventListener<Base>: the session callbacks both application listeners handle the
// same way, each turned into a controller event. Base is the engine's listener interface
// (ProviderCommunicator::EventListener or ViewerCommunicator::IEventListener); the two
// listeners derive from it and add what their role does differently.
//
// What a callback delivers beyond two numbers travels in the event's payload (the session
// key, the server's error text, a participant record), so nothing is written into the
// controller on the driver's thread. Slots run on the session driver's thread.

#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/listeners/ChatLineBudget.h"
#include "app/core/listeners/IListenerHost.h"
#include "app/core/messages/ModuleEventFactory.h"
#include "app/core/messages/ModuleKindTable.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/ParticipantInfo.h"
#include "app/messages/ModuleSenderPolicy.h"
#include "app/messages/ModuleSubtype.h"
#include "foundation/base/Log.h"
#include "foundation/base/LogThrottle.h"
#include "foundation/text/String.h"
#include "session/driver/NullSessionCallbacks.h"

#include <QString>

#include <memory>

namespace velmio {

template <class Base>
class SessionEventListener : public NullSessionCallbacks<Base> {
public:
    explicit SessionEventListener(IListenerHost& host) : m_host(host) {}

    void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxIdleTime) override {
        auto event = std::make_unique<ControllerEvent>(EventType::SessionCreated, maxSessionTime, maxIdleTime);
        event->carry(sessionKey);
        post(std::move(event));
    }
    void onSessionNotCreated(int code, const char* text) override {
        postError(EventType::SessionNotCreated, code, text);
    }
    void onConnectCancelled() override { post(EventType::ConnectCancelled); }
    void onTestingConnection(int attempt) override { post(EventType::TestingConnection, attempt); }
    void onTestingConnectionCompleted() override { post(EventType::TestingConnectionCompleted); }
    void onTestingConnectionFailed() override { post(EventType::TestingConnectionFailed); }
    void onServerError(int code) override { post(EventType::ServerError, code); }
    bool onProxyAuthenticationRequired(const char* host, int port, int type, char* user, int userSize, char* password,
                                       int passwordSize) override {
        m_host.requestProxyCredentials(host, port, type, user, userSize, password, passwordSize, nullptr, 0);
        return userSize > 0 && user[0] != 0;
    }
    bool onProxyNtlmAuthenticationRequired(const char* host, int port, int type, char* user, int userSize,
                                           char* password, int passwordSize, char* domain, int domainSize) override {
        m_host.requestProxyCredentials(host, port, type, user, userSize, password, passwordSize, domain, domainSize);
        return userSize > 0 && user[0] != 0;
    }
    void onSessionReconnected() override { post(EventType::SessionReconnected); }
    void onSessionReconnectFailed(int code, const char* text) override {
        postError(EventType::ReconnectFailed, code, text);
    }
    void onDisconnectedByPresenter() override { post(EventType::DisconnectedByPresenter); }
    void onSessionLeft() override { post(EventType::SessionLeft); }
    void onSessionEnded() override { post(EventType::SessionEnded); }
    void onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) override {
        ParticipantInfo record(id, ParticipantInfo::boundedName(name));
        record.parseRights(String(featuresXml ? featuresXml : ""));
        record.connected = true;
        auto event = std::make_unique<ControllerEvent>(EventType::ViewerJoined, flag ? 1 : 0, id);
        event->carry(record);
        post(std::move(event));
    }
    void onViewerLeft(const QString&, int id, bool flag) override { post(EventType::ViewerLeft, flag ? 1 : 0, id); }
    void onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) override {
        ParticipantInfo record(id, ParticipantInfo::boundedName(name));
        record.parseRights(String(featuresXml ? featuresXml : ""));
        auto event = std::make_unique<ControllerEvent>(EventType::ParticipantFlagOn, flag ? 1 : 0, id);
        event->carry(record);
        post(std::move(event));
    }
    void onOrganizerInfo(int id, bool flag) override { post(EventType::OrganizerInfo, flag ? 1 : 0, id); }
    void onPresenterInfo(int id, bool flag) override { post(EventType::PresenterInfo, flag ? 1 : 0, id); }
    void onSessionTimeInfo(int kind, int value) override { post(EventType::SessionTimeInfo, kind, value); }
    void onBecomeOrganizer() override { post(EventType::BecameOrganizer); }
    void onBecomePresenterAccepted() override { post(EventType::BecomePresenterAccepted); }
    void onBecomePresenterDeclined(int code, const char*) override { post(EventType::BecomePresenterDeclined, code); }
    void onPresenterRoleReleased() override { post(EventType::PresenterRoleReleased); }
    void onPresenterRoleTaken() override { post(EventType::PresenterRoleTaken); }
    void onPresenterSwitchEnded() override { post(EventType::PresenterSwitchEnded); }
    // A module message: logged (a participant's flood once, LogThrottle); kept only when the
    // table of kinds names it and the role handles it (ModuleKindTable); then either taken at
    // once, when its sender may send it, or turned into its controller event: refused
    // undecoded when it is a chat line beyond what the pane shows of its sender
    // (ChatLineBudget) or while the sender is at its bounds in the queue (the queue counts and
    // reports the drop), else decoded first (a malformed one is dropped with a log line). Its
    // sender is checked when the event is dispatched.
    void onModuleMessage(int sender, int subtype, const char* data, int length) override {
        Log* log = m_host.log();
        if (log && !m_logThrottle.allow(log, sender))
            log = nullptr;
        if (log)
            log->log("onModuleMessage %s: sender: %d, command: %d", roleName(), sender, subtype);
        const ModuleKindTable::Row* kind = ModuleKindTable::find(subtype);
        if (!kind || sender == 0) {
            if (log)
                log->log("onModuleMessage %s: message %d dropped (no participant may send it)", roleName(), subtype);
            return;
        }
        if (!kind->handledBy(isPresenterRole()))
            return;
        if (kind->atOnce != ModuleKindTable::AtOnce::No) {
            takeAtOnce(*kind, sender, data, length, log);
            return;
        }
        if (subtype == ModuleSubtype::CHAT_LINE && !m_chatBudget.take(sender))
            return;
        if (!m_host.admits(sender, length))
            return;
        if (std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(*kind, sender, data, length))
            post(std::move(event));
        else if (log)
            log->log("onModuleMessage %s: message %d dropped (malformed)", roleName(), subtype);
    }

protected:
    // The role's name in log lines ("Presenter", "Viewer").
    virtual const char* roleName() const = 0;
    // Whether this is the presenter's listener (else the viewer's).
    virtual bool isPresenterRole() const = 0;

    void post(std::unique_ptr<ControllerEvent> event) { m_host.post(std::move(event)); }
    void post(int type, int64_t a = 0, int64_t b = 0, int sender = 0) {
        m_host.post(std::make_unique<ControllerEvent>(type, a, b, sender));
    }
    // An event carrying the server's code and its text (the handler turns them into the
    // words the user sees).
    void postError(int type, int code, const char* text) {
        auto event = std::make_unique<ControllerEvent>(type, code);
        event->carry(QString::fromUtf8(text ? text : ""));
        post(std::move(event));
    }

    IListenerHost& m_host;
    LogThrottle m_logThrottle;
    ChatLineBudget m_chatBudget;

private:
    // A kind handled here on the driver's thread, once its sender is checked and it is
    // decoded (a sender it may not come from costs no decoding).
    void takeAtOnce(const ModuleKindTable::Row& kind, int sender, const char* data, int length, Log* log) {
        const ModuleSenderPolicy::Roles roles{.presenterId = m_host.presenterId(),
                                              .remoteControllerId = m_host.remoteControllerId(),
                                              .isPresenter = isPresenterRole(),
                                              .holdsRemoteControl = m_host.hasRemoteControlGrant()};
        std::unique_ptr<ControllerEvent> decoded;
        if (ModuleSenderPolicy::allows(kind.sender, sender, roles, ModuleSubject{}))
            decoded = ModuleEventFactory::decode(kind, sender, data, length);
        if (!decoded) {
            if (log)
                log->log("onModuleMessage %s: message %d from %d dropped", roleName(), kind.code, sender);
            return;
        }
        switch (kind.atOnce) {
        case ModuleKindTable::AtOnce::TakeClipboard:
            if (const QString* text = decoded->payloadAs<QString>())
                m_host.setRemoteClipboardText(*text);
            return;
        case ModuleKindTable::AtOnce::AnswerGroupChat:
            ModuleSender(m_host).send(m_host.groupChatAllowed() ? ModuleSubtype::GROUP_CHAT_ALLOWED
                                                                : ModuleSubtype::GROUP_CHAT_NOT_ALLOWED,
                                      sender);
            return;
        case ModuleKindTable::AtOnce::No:
            return;
        }
    }
};

} // namespace velmio
