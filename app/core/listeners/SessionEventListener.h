#pragma once
// SessionEventListener<Base>: the session callbacks both application listeners handle the
// same way, each turned into a controller event. Base is the engine's listener interface
// (ProviderCommunicator::EventListener or ViewerCommunicator::IEventListener); the two
// listeners derive from it and add what their role does differently.
//
// What a callback delivers beyond two numbers travels in the event's payload (the session
// key, the server's error text, a participant record), so nothing is written into the
// controller on the driver's thread. Slots run on the session driver's thread.

#include "app/core/controller/events/ControllerEvent.h"
#include "app/core/controller/events/ControllerEventType.h"
#include "app/core/listeners/IListenerHost.h"
#include "app/core/messages/ModuleEventFactory.h"
#include "app/core/session/ParticipantInfo.h"
#include "app/messages/ModuleSenderPolicy.h"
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
    // table of who may send what names its subtype and the role takes it; then either the
    // role handles it itself or it becomes its controller event: refused undecoded while the
    // sender is at its bounds in the queue (the queue counts and reports the drop), else
    // decoded first (a malformed one is dropped with a log line).
    void onModuleMessage(int sender, int subtype, const char* data, int length) override {
        Log* log = m_host.log();
        if (log && !m_logThrottle.allow(log, sender))
            log = nullptr;
        if (log)
            log->log("onModuleMessage %s: sender: %d, command: %d", roleName(), sender, subtype);
        if (!ModuleSenderPolicy::isListed(subtype) || sender == 0) {
            if (log)
                log->log("onModuleMessage %s: message %d dropped (no participant may send it)", roleName(), subtype);
            return;
        }
        if (!takesModuleMessage(subtype) || handleModuleMessage(sender, subtype, data, length))
            return;
        if (!m_host.admits(sender, length))
            return;
        if (std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(sender, subtype, data, length))
            post(std::move(event));
        else if (log)
            log->log("onModuleMessage %s: message %d dropped (malformed)", roleName(), subtype);
    }

protected:
    // The role's name in log lines ("Presenter", "Viewer").
    virtual const char* roleName() const = 0;
    // Whether the role takes module messages of this subtype at all.
    virtual bool takesModuleMessage(int subtype) const = 0;
    // The role's own handling of a module message it takes; true when it is done with it,
    // false to have it turned into its controller event.
    virtual bool handleModuleMessage(int sender, int subtype, const char* data, int length) = 0;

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
};

} // namespace velmio
