#include "app/core/handlers/ContentEventHandlers.h"

#include "app/core/controller/CredentialExchange.h"
#include "app/core/curtain/CurtainChoiceStore.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionColours.h"
#include "app/core/session/SessionState.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/core/ui/IWhiteboardPanel.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/PushedUrl.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/SessionSettings.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "foundation/text/ForeignText.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/SessionCommunicator.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileTransferDispatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace velmio {

ModuleSender ContentEventHandlers::messages() const { return ModuleSender(m_c.driver); }

void ContentEventHandlers::handle(ControllerEvent& event) {
    using namespace EventType;
    switch (event.type) {
    case ProxyCredentials:
        onProxyCredentialsRequested(static_cast<uint64_t>(event.a));
        return;
    case SessionSettingsReceived:
        onSessionSettings(event);
        return;
    case SettingsChange:
        onSettingsChange(event);
        return;
    case UrlPush:
        onUrlPush(event);
        return;
    case ScreenName:
        onScreenName(event);
        return;
    case StatusSign:
        onStatusSign(event);
        return;
    case ParticipantColor:
        onColor(event, false);
        return;
    case OrganizerColor:
        onColor(event, true);
        return;
    case CompanyLogo:
        onCompanyLogo(event);
        return;
    case ChatLine:
        if (ChatLineMessage* line = event.payloadAs<ChatLineMessage>()) {
            m_out.ui().attention(PanelId::Chat);
            m_out.ui().chatLine(event.sender, line->colorName, line->prefix, line->text);
        }
        return;
    case GroupChatAllowed:
    case GroupChatNotAllowed: {
        // Followed here only: passing it on would send it round the session again.
        const bool allowed = event.type == GroupChatAllowed;
        m_c.lifecycle.groupChatSwitched(allowed);
        m_out.ui().groupChatChanged(allowed);
        return;
    }
    case SessionText:
        return;
    case SelectionPreview:
        if (QImage* image = event.payloadAs<QImage>(); image && !image->isNull())
            m_out.ui().selectionPreview(*image);
        return;
    case FileOffer:
        m_c.fileReceive.fileRequest(event.sender, new Array<FileRequestInfo>(event.take<Array<FileRequestInfo>>()));
        return;
    case FilesDropped:
        if (QStringList* files = event.payloadAs<QStringList>(); files && !files->isEmpty())
            m_out.ui().filesDropped(*files);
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
    IWhiteboardPanel* panel = m_out.whiteboardPanel();
    if (!panel)
        return;
    switch (event.type) {
    case EventType::DrawingGranted:
        panel->onGrant(event.sender);
        return;
    case EventType::DrawingRevoked:
        panel->onRevoke(event.sender);
        return;
    case EventType::WhiteboardData:
        if (const WhiteboardShapeMessage* shape = event.payloadAs<WhiteboardShapeMessage>())
            panel->onWhiteboardData(event.sender, *shape);
        return;
    case EventType::PointerAck:
        panel->onPointerAck(event.sender);
        return;
    default:
        return;
    }
}
// --- Received ---

void ContentEventHandlers::onProxyCredentialsRequested(uint64_t serial) {
    CredentialExchange& exchange = m_c.credentials;
    CredentialExchange::Question question = exchange.pending();
    if (question.serial != serial)
        return; // answered or withdrawn meanwhile
    IPrompts* prompts = m_out.prompts();
    if (!prompts || m_c.loop.isQuitting()) {
        exchange.answer(serial, QString(), QString(), QString());
        return;
    }
    QString title = QStringLiteral("%1 : %2").arg(question.host).arg(question.port);
    prompts->askProxyCredentials(title, question.type, question.askDomain,
                                 [this, serial](bool accepted, IPrompts::Credentials answer) {
                                     if (!accepted) {
                                         m_out.ui().closeAllPanels();
                                         answer = IPrompts::Credentials();
                                     }
                                     m_c.credentials.answer(serial, answer.user, answer.password, answer.domain);
                                 });
    m_out.log("the proxy %s: its credentials are asked of the user", title.toUtf8().constData());
}

void ContentEventHandlers::onSessionSettings(ControllerEvent& event) {
    XmlNode* settings = event.payloadAs<XmlNode>();
    if (!settings)
        return;
    m_c.sessionSettings.fromXml(*settings);
    applySessionSettings();
}

void ContentEventHandlers::applySessionSettings() {
    if (!m_c.state.isViewer() || m_c.driver.isOrganizer())
        return;
    const SessionSettings& settings = m_c.sessionSettings;
    m_c.presenter.setClickPointersAllowed(settings.viewerFeatures().pointer());
    m_c.presenter.setInstantScreen(settings.profileConfigurationPreferences().instantScreenBuildup());
    m_c.curtainChoices.applySelection(settings.applicationSelectionPreferences(), false);
    m_c.loop.announceAllowedPanels();
}

void ContentEventHandlers::onSettingsChange(ControllerEvent& event) {
    XmlNode* settings = event.payloadAs<XmlNode>();
    if (!settings)
        return;
    SessionSettings& session = m_c.sessionSettings;
    session.fromXml(*settings);
    m_out.ui().sessionStateChanged();
    m_c.presenter.setClickPointersAllowed(session.viewerFeatures().pointer());
    m_out.ui().trayChanged();
}

void ContentEventHandlers::onUrlPush(ControllerEvent& event) {
    QString* pushed = event.payloadAs<QString>();
    if (!pushed || !m_out.prompts())
        return;
    // Shown (and opened) with its direction controls escaped: "http://host/" + U+202E +
    // "gnp.exe" must not read as ".../exe.png".
    const QString shown = ForeignText::addressWithVisibleControls(*pushed);
    const QString* address = &shown;
    // A few questions at most: a flood of pushes does not cover the screen.
    if (m_openPushQuestions >= MaxOpenPushQuestions) {
        m_out.log("a pushed web address was dropped: %d questions are open", m_openPushQuestions);
        return;
    }
    const QUrl url = PushedUrl::fromText(*address);
    ++m_openPushQuestions;
    int* open = &m_openPushQuestions;
    if (!PushedUrl::mayOpen(url)) {
        m_out.prompts()->showWebAddress(*address, [open] { --*open; });
        return;
    }
    m_out.prompts()->askOpenWebAddress(*address, [this, url, open](bool yes) {
        --*open;
        if (yes)
            m_out.openWebPage(url.toString(QUrl::FullyEncoded)); // http and https only
    });
}

void ContentEventHandlers::onScreenName(ControllerEvent& event) {
    ScreenNameMessage* message = event.payloadAs<ScreenNameMessage>();
    if (!message)
        return;
    const ParticipantInfo* participant = m_c.participants.find(message->participantId);
    if (participant) {
        m_c.participantEvents.renamed(message->participantId, message->name);
        if (message->participantId == m_c.driver.ownPartyId())
            setScreenName(message->name);
        if (participant->isPresenter && m_c.state.isViewer())
            m_c.sessionEvents.updateViewerTitle();
    }
    if (message->notify)
        m_out.ui().attention(PanelId::ParticipantList);
    m_out.ui().sessionStateChanged();
    refreshClickPointer(message->participantId);
}

void ContentEventHandlers::onStatusSign(ControllerEvent& event) {
    StatusSignMessage* message = event.payloadAs<StatusSignMessage>();
    if (!message)
        return;
    if (m_c.participants.find(message->participantId))
        m_c.participantEvents.statusChanged(message->participantId, message->status);
    if (message->notify)
        m_out.ui().attention(PanelId::ParticipantList);
    m_out.ui().sessionStateChanged();
}

void ContentEventHandlers::onColor(ControllerEvent& event, bool forOrganizer) {
    ParticipantColorMessage* message = event.payloadAs<ParticipantColorMessage>();
    if (!message)
        return;
    const int id = message->participantId;
    m_c.participantEvents.colourChanged(id, message->color);
    m_c.colours.current().setColor(id, message->color);
    refreshClickPointer(id);
    m_out.ui().sessionStateChanged();
    if (forOrganizer) {
        if (m_c.driver.isOrganizer())
            broadcastColor(id, message->color, false);
    } else if (id == m_c.driver.ownPartyId()) {
        broadcastColor(id, message->color, false);
    }
}

void ContentEventHandlers::onCompanyLogo(ControllerEvent& event) {
    CompanyLogoMessage* logo = event.payloadAs<CompanyLogoMessage>();
    if (!logo)
        return;
    QImage image(logo->width, logo->height, QImage::Format_ARGB32);
    if (image.isNull() && (logo->width > 0 || logo->height > 0))
        return;
    for (int y = 0; y < logo->height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < logo->width; ++x)
            row[x] = logo->pixels[static_cast<size_t>(y) * logo->width + x];
    }
    m_presenterLogo = image;
    m_out.ui().presenterLogoReceived();
    m_out.ui().sessionStateChanged();
}

// --- Sent ---

void ContentEventHandlers::sendStatusChange(int targetId, int participantId, int status, bool notify) {
    StatusSignMessage message;
    message.participantId = participantId;
    message.status = status;
    message.notify = notify;
    messages().send(ModuleSubtype::STATUS_SIGN, targetId, message);
}

void ContentEventHandlers::sendParticipantName(int targetId, int participantId, const QString& name, bool notify) {
    ScreenNameMessage message;
    message.participantId = participantId;
    message.notify = notify;
    message.name = name;
    messages().send(ModuleSubtype::SCREEN_NAME, targetId, message);
    refreshClickPointer(participantId);
}

void ContentEventHandlers::sendColor(int targetId, int participantId, const QColor& colour) {
    ParticipantColorMessage message;
    message.participantId = participantId;
    message.color = colour;
    messages().send(ModuleSubtype::PARTICIPANT_COLOR, targetId, message);
}

void ContentEventHandlers::broadcastColor(int participantId, const QColor& colour, bool includeOwner) {
    const ParticipantList& list = m_c.participants;
    const int ownId = m_c.driver.ownPartyId();
    for (int i = 0; i < list.count(); ++i) {
        const ParticipantInfo* participant = list.at(i);
        if (participant->isOrganizer || participant->id == ownId)
            continue;
        if (participant->id == participantId && !includeOwner)
            continue;
        sendColor(participant->id, participantId, colour);
    }
}

void ContentEventHandlers::setParticipantColor(const QColor& colour, int participantId) {
    refreshClickPointer(participantId);
    m_out.ui().sessionStateChanged();
    SessionCommunicator& driver = m_c.driver;
    if (driver.isOrganizer()) {
        broadcastColor(participantId, colour, true);
        return;
    }
    if (driver.organizerId() == 0)
        return;
    ParticipantColorMessage message;
    message.participantId = driver.ownPartyId();
    message.color = colour;
    messages().send(ModuleSubtype::OWN_COLOR_TO_ORGANIZER, driver.organizerId(), message);
}

void ContentEventHandlers::refreshClickPointer(int participantId) {
    if (m_c.state.isPresenter())
        m_c.presenter.clickPointers().recolorPointer(participantId);
}

void ContentEventHandlers::sendSessionSettings(int targetId) {
    XmlNode settings;
    m_c.sessionSettings.toXml(settings);
    messages().send(ModuleSubtype::SESSION_SETTINGS, targetId, settings);
}

std::optional<CompanyLogoMessage> ContentEventHandlers::readCompanyLogo(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    // A huge picture is scaled down while it is read, never held whole.
    QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxLogoSide || size.height() > MaxLogoSide))
        reader.setScaledSize(size.scaled(MaxLogoSide, MaxLogoSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.width() > MaxLogoSide || image.height() > MaxLogoSide)
        image = image.scaled(MaxLogoSide, MaxLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32);
    CompanyLogoMessage logo;
    logo.width = image.width();
    logo.height = image.height();
    logo.pixels.reserve(static_cast<size_t>(logo.width) * logo.height);
    for (int y = 0; y < logo.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        logo.pixels.insert(logo.pixels.end(), row, row + logo.width);
    }
    return logo;
}

void ContentEventHandlers::sendCompanyLogo(int targetId) {
    std::optional<CompanyLogoMessage> logo = readCompanyLogo(m_c.config.get(Settings::PFN_COMPANY_LOGO));
    if (!logo)
        return;
    messages().send(ModuleSubtype::COMPANY_LOGO, targetId, *logo);
}

void ContentEventHandlers::sendChatLine(int targetId, const QString& text) {
    ChatLineMessage message;
    message.colorName = m_c.colours.current().getColor(m_c.driver.ownPartyId()).name();
    message.prefix = ChatLineMessage::prefixOf(m_c.state.screenName());
    message.text = text;
    sendChatLine(targetId, message);
}

void ContentEventHandlers::sendChatLine(int targetId, const ChatLineMessage& line) {
    messages().send(ModuleSubtype::CHAT_LINE, targetId, line);
}

void ContentEventHandlers::setScreenName(const QString& name) {
    if (name == m_c.state.screenName())
        return;
    m_c.lifecycle.screenNameChanged(name);
    m_c.driver.setScreenName(name);
    if (m_c.state.isViewer())
        m_c.viewer.setScreenName(name);
}

void ContentEventHandlers::renameParticipant(int id, const QString& name) {
    const ParticipantList& list = m_c.participants;
    if (!list.find(id))
        return;
    m_c.participantEvents.renamed(id, name);
    const int own = m_c.driver.ownPartyId();
    if (id == own)
        setScreenName(name);
    for (int i = 0; i < list.count(); ++i) {
        const int target = list.at(i)->id;
        if (target != own)
            sendParticipantName(target, id, name, true);
    }
    m_out.ui().sessionStateChanged();
}

void ContentEventHandlers::chooseParticipantColor(int id, const QColor& colour) {
    m_c.colours.current().setColor(id, colour);
    m_c.participantEvents.colourChanged(id, colour);
    setParticipantColor(colour, id);
}

void ContentEventHandlers::setParticipantStatus(int id, int status) { m_c.participantEvents.statusChanged(id, status); }

QColor ContentEventHandlers::participantColour(int id) { return m_c.colours.current().getColor(id); }

void ContentEventHandlers::setSessionPictureQuality(int quality) { m_c.sessionSettings.setPictureQuality(quality); }

void ContentEventHandlers::setInstantScreenBuildup(bool on) {
    m_c.sessionSettings.profileConfigurationPreferences().setInstantScreenBuildup(on);
    m_c.presenter.setInstantScreen(on);
}

void ContentEventHandlers::setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) {
    m_c.sessionSettings.presenterFeatures() = presenter;
    m_c.sessionSettings.viewerFeatures() = viewer;
}

void ContentEventHandlers::offerFilesToPresenter() {
    if (!m_out.prompts())
        return;
    m_out.prompts()->askOpenFiles(QCoreApplication::translate("Jux", "Send files"), QString(), QString(),
                                  [this](const QStringList& files) {
                                      const ParticipantInfo* presenter = m_c.participants.presenter();
                                      if (files.isEmpty() || !presenter)
                                          return;
                                      Array<QString> paths;
                                      for (const QString& file : files)
                                          paths.add(file);
                                      m_out.log("offering %d file(s) to the presenter", paths.count);
                                      m_c.fileTransfer.offerFiles(presenter->id, paths);
                                  });
}

} // namespace velmio
