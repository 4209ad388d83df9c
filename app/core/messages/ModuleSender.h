#pragma once
// ModuleSender: the one way this program sends a module message. The caller names the kind
// (a ModuleSubtype) and hands a value of that kind's payload type; the kind's codec makes
// the bytes (in app/messages) and the message goes to one participant through the routed
// sender (the session driver, which copies the payload before it returns). A kind without a
// payload is sent with the target alone.
//
// Holds a reference to the routed sender, which outlives it. Thread: the routed sender's
// (the session driver's senders may be called from any thread). Nothing throws.

#include "app/messages/ModuleKind.h"
#include "app/messages/NoPayload.h"
#include "session/wire/IRoutedSender.h"

#include <QByteArray>

namespace velmio {

class ModuleSender {
public:
    explicit ModuleSender(IRoutedSender& route) : m_route(route) {}

    template <class Codec>
    void send(ModuleKind<Codec> kind, int targetId, const typename ModuleCodec<Codec>::Value& value) const {
        sendBytes(kind.code, targetId, ModuleCodec<Codec>::encode(value));
    }
    void send(ModuleKind<NoPayload> kind, int targetId) const { send(kind, targetId, NoPayload::Value{}); }

private:
    void sendBytes(int code, int targetId, const QByteArray& payload) const {
        m_route.sendRoutedMessage(code, targetId, payload.constData(), static_cast<int>(payload.size()));
    }

    IRoutedSender& m_route;
};

} // namespace velmio
