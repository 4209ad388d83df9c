#pragma once
// IListenerHost: what the two application listeners (ProviderEventListener,
// ViewerEventListener) and the presenter's frame filter need of the controller, and the
// routed sender through which a listener answers at once. The
// controller implements it; tests give a recording stand-in.
//
// Every operation may be called from the engine threads (the session driver, the channel
// threads) as well as the GUI thread; implementations read atomics or lock. None throws.

#include "app/core/events/ControllerEvent.h"
#include "session/wire/IRoutedSender.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

namespace velmio {

class ICurtain;
class Log;
class WelcomeInfo;

class IListenerHost : public IRoutedSender {
public:
    virtual ~IListenerHost() = default;

    // Appends a record to the controller's queue.
    virtual void post(std::unique_ptr<ControllerEvent> event) = 0;
    // Whether the queue takes a record of that many bytes from this participant now; asked
    // before a participant's message is decoded, and a refusal counts as a dropped record.
    virtual bool admits(int sender, int64_t bytes) = 0;
    // Blocks until the user answered (see CredentialExchange); domain may be null.
    virtual void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                         int passwordSize, char* domain, int domainSize) = 0;

    // The session driver's state and the own role.
    virtual int sessionState() const = 0;
    virtual bool isPresenter() const = 0;
    virtual int participantCount() const = 0;
    // The participant holding the presenter role (viewer side), 0 when unknown.
    virtual int presenterId() const = 0;
    // The viewer holding remote control of this presenter, 0 when none.
    virtual int remoteControllerId() const = 0;
    // This viewer holds remote control of the presenter.
    virtual bool hasRemoteControlGrant() const = 0;
    virtual bool groupChatAllowed() const = 0;

    // The session's picture quality (0 16 greys, 1-3 bits per channel 3, 4, 5; other values:
    // unchanged). Read only: the session settings' own, changed by their owner.
    virtual int pictureQuality() const = 0;

    virtual WelcomeInfo& welcome() = 0;
    virtual ICurtain& curtain() = 0;
    // A copy of the whiteboard layer (null: none) and the part of it the shared area shows.
    virtual QImage whiteboardImage() const = 0;
    virtual QRect whiteboardSource() const = 0;
    virtual bool isInputDesktopOurs() const = 0;
    // The screen grab already holds the whiteboard (its surface is shown on the grabbed
    // display): the layer must not be blended in a second time.
    virtual bool whiteboardInGrab() const { return false; }

    // Text from the peer's clipboard, for the GUI thread to put on the clipboard.
    virtual void setRemoteClipboardText(const QString& text) = 0;
    // sendRoutedMessage (IRoutedSender): a module message from this participant to one
    // other, as ModuleSender makes it.

    virtual Log* log() const = 0; // may be null
};

} // namespace velmio
