#pragma once
// ControllerListenerHost: the controller's side of IListenerHost: what the listeners of both
// engines and the presenter's frame filter read and ask: the session driver's state and the
// roles, the participant count, who presents and who holds remote control, the picture quality,
// the welcome image, the curtain, the whiteboard layer, the proxy-credential question, the
// queue, where received clipboard text goes and where local clipboard text is sent.
//
// Threads: as IListenerHost says, any thread (the session state's atomics, the participant
// list's atomic count, the engines' own locks). The clipboard sink is set on the GUI thread
// before the engines start. Nothing throws.

#include "app/core/listeners/IListenerHost.h"

#include <QString>

#include <functional>

namespace velmio {

class CredentialExchange;
class CurtainManager;
class DesktopMonitor;
class DesktopPlatform;
class IControllerLoop;
class LogFile;
class ParticipantList;
class ProviderCommunicator;
class SessionCommunicator;
class SessionSettings;
class SessionState;
class ViewerCommunicator;
class WhiteboardImage;

class ControllerListenerHost : public IListenerHost {
public:
    struct Collaborators {
        IControllerLoop& loop;
        const SessionState& state;
        const SessionSettings& sessionSettings;
        const ParticipantList& participants;
        CredentialExchange& credentials;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        ViewerCommunicator& viewer;
        WelcomeInfo& welcome;
        CurtainManager& curtain;
        WhiteboardImage& whiteboardLayer;
        DesktopMonitor& desktop;
        DesktopPlatform& platform;
        LogFile& log;
    };

    explicit ControllerListenerHost(Collaborators collaborators) : m_c(collaborators) {}

    // Where received clipboard text goes (the application object); null: dropped.
    void setClipboardSink(std::function<void(const QString&)> sink) { m_clipboardSink = std::move(sink); }
    // GUI thread: the local clipboard's text to the peer that shares control (the viewer
    // holding remote control, or the presenter while this viewer holds it), if any.
    void sendClipboard(const QString& text);

    void post(std::unique_ptr<ControllerEvent> event) override;
    bool admits(int sender, int64_t bytes) override;
    void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) override;
    int sessionState() const override;
    bool isPresenter() const override;
    int participantCount() const override;
    int presenterId() const override;
    int remoteControllerId() const override;
    bool hasRemoteControlGrant() const override;
    bool groupChatAllowed() const override;
    int pictureQuality() const override;
    WelcomeInfo& welcome() override { return m_c.welcome; }
    ICurtain& curtain() override;
    QImage whiteboardImage() const override;
    QRect whiteboardSource() const override;
    bool isInputDesktopOurs() const override;
    bool whiteboardInGrab() const override;
    void setRemoteClipboardText(const QString& text) override;
    void sendRoutedMessage(int subtype, int targetId, const char* data, int length) override;
    Log* log() const override;

private:
    Collaborators m_c;
    std::function<void(const QString&)> m_clipboardSink;
};

} // namespace velmio
