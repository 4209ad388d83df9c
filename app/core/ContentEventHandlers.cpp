#include "app/core/ContentEventHandlers.h"

#include "app/core/ControllerEventType.h"
#include "app/core/IWhiteboardPanel.h"
#include "app/core/Jux.h"

namespace velmio {

void ContentEventHandlers::handle(ControllerEvent& event) {
    switch (event.type) {
    case EventType::ProxyCredentials:
        onProxyCredentialsRequested(static_cast<uint64_t>(event.a));
        return;
    case EventType::SessionSettingsReceived:
        onSessionSettings(event);
        return;
    case EventType::DrawingGranted:
    case EventType::DrawingRevoked:
    case EventType::WhiteboardData:
    case EventType::PointerAck:
        onWhiteboardMessage(event);
        return;
    default:
        notHandled(event, "content");
        return;
    }
}

// Each whiteboard message goes to the whiteboard panel with its sender; the panel checks
// the sender (and for a shape its drawing right) and drops what it may not take.
void ContentEventHandlers::onWhiteboardMessage(ControllerEvent& event) {
    IWhiteboardPanel* panel = m_jux.whiteboardPanel();
    if (!panel)
        return;
    switch (event.type) {
    case EventType::DrawingGranted:
        panel->onGrant(event.sender);
        return;
    case EventType::DrawingRevoked:
        panel->onRevoke(event.sender);
        return;
    case EventType::WhiteboardData: {
        const QByteArray* bytes = event.payloadAs<QByteArray>();
        if (bytes)
            panel->onWhiteboardData(event.sender, bytes->constData(), static_cast<int>(bytes->size()));
        return;
    }
    case EventType::PointerAck:
        panel->onPointerAck(event.sender);
        return;
    default:
        return;
    }
}

void ContentEventHandlers::onProxyCredentialsRequested(uint64_t serial) {
    CredentialExchange& exchange = m_jux.credentials();
    CredentialExchange::Question question = exchange.pending();
    if (question.serial != serial)
        return; // answered or withdrawn meanwhile
    IPrompts* prompts = m_jux.prompts();
    if (!prompts || m_jux.isQuitting()) {
        exchange.answer(serial, QString(), QString(), QString());
        return;
    }
    QString title = QStringLiteral("%1 : %2").arg(question.host).arg(question.port);
    Jux* jux = &m_jux;
    prompts->askProxyCredentials(title, question.type, question.askDomain,
                                 [jux, serial](bool accepted, IPrompts::Credentials answer) {
                                     if (!accepted) {
                                         jux->ui().closeAllPanels();
                                         answer = IPrompts::Credentials();
                                     }
                                     jux->credentials().answer(serial, answer.user, answer.password, answer.domain);
                                 });
}

void ContentEventHandlers::onSessionSettings(ControllerEvent& event) {
    XmlNode* settings = event.payloadAs<XmlNode>();
    if (!settings)
        return;
    // Only the presenter or the organizer sets the session's switches.
    SessionCommunicator& driver = m_jux.sessionDriver();
    if (event.sender == 0 || (event.sender != driver.presenterId() && event.sender != driver.organizerId())) {
        m_jux.log("session settings from participant %d ignored: neither presenter nor organizer", event.sender);
        return;
    }
    m_jux.sessionSettings().fromXml(*settings);
    if (m_jux.isViewer() && !driver.isOrganizer()) {
        m_jux.presenterEngine().setClickPointersAllowed(m_jux.sessionSettings().viewerFeatures().pointer());
        m_jux.setColourMode(m_jux.sessionSettings().pictureQuality());
        emit m_jux.updateAllowedPanels();
    }
}

} // namespace velmio
