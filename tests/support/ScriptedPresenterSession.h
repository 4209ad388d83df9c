#pragma once
// A session on an in-process test service, created and presented by a scripted participant
// ("Alice", the first to join: presenter and organizer), for a controller to join as a
// viewer. Once joined, the relay has told the controller's session driver who presents and
// who organizes, so records a test dispatches from Alice pass the sender check as they
// would in a session, and records from anybody else are dropped.
//
// Header only; the programs that include it link app/core and testservice_core. Build,
// join and destroy on one thread, after the controller's QApplication exists.

#include "tests/support/CoreTestSupport.h"
#include "tests/support/RawClient.h"
#include "tests/support/WaitUntil.h"

#include "app/core/controller/Jux.h"
#include "session/wire/RoutedMessage.h"
#include "testservice/TestServiceThread.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmio::test {

class ScriptedPresenterSession {
public:
    ScriptedPresenterSession() : m_service(TestServiceOptions()) {
        WebClient web(m_service.webPort());
        XmlNode reply = web.request(createRequest(hexName("")), hexName("alice").c_str(), "");
        EXPECT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        JoinParams params;
        params.sessionId = parseInt(reply.child("session_id").text);
        params.sessionKey = reply.child("session_key").text;
        params.passwordHex = hexName("");
        params.nameHex = hexName("Alice");
        m_key = params.sessionKey;
        JoinResult joined = m_alice.join(m_service.relayPort(), params);
        EXPECT_TRUE(joined.ok) << joined.reasonCode;
    }

    // The participant id the relay gave Alice.
    int presenterId() const { return m_alice.id; }

    // Alice sends a module message to one participant, as another client would.
    void sendModule(int subtype, int targetId, const QByteArray& payload = QByteArray()) {
        m_alice.control.send(
            RoutedMessage::build(subtype, m_alice.id, targetId, payload.constData(), static_cast<int>(payload.size())));
    }
    // The subtypes of the module messages that reach Alice, in their order, up to and with
    // the first of subtype last (waits for it; without it when it never comes). The payload
    // of that last one goes to lastPayload when given.
    std::vector<int> modulesUntil(int last, QByteArray* lastPayload = nullptr) {
        std::vector<int> subtypes;
        while (std::optional<Array<char>> message = m_alice.control.receive()) {
            std::optional<RoutedMessage> routed = RoutedMessage::parse(message->data, message->count);
            if (!routed || routed->subtype >= 224)
                continue;
            subtypes.push_back(routed->subtype);
            if (routed->subtype == last) {
                if (lastPayload)
                    *lastPayload = QByteArray(routed->payload, routed->payloadLength);
                break;
            }
        }
        return subtypes;
    }

    // Points the configuration in home's data folder at this service's web database; call
    // before the controller is built.
    bool configure(const TempHome& home) const {
        return QDir().mkpath(home / "data") &&
               writeBytes(home / "data/config.ini",
                          QStringLiteral("[General]\nAddressOfWebDb=http://127.0.0.1:%1/db/getServer.aspx\n")
                              .arg(m_service.webPort())
                              .toUtf8());
    }

    // Starts the controller's engines, joins as the viewer "Val" and waits until the relay
    // has named Alice presenter and organizer. The records the join queued stay queued.
    bool join(Jux& jux) const {
        jux.setUpEngines();
        jux.commands().joinSession(QString::fromUtf8(m_key.c_str()), QString(), QStringLiteral("Val"));
        return waitUntil(
            [&] {
                return jux.sessionDriver().presenterId() == m_alice.id &&
                       jux.sessionDriver().organizerId() == m_alice.id;
            },
            kPatience, EventLoop::Still);
    }

private:
    TestServiceThread m_service;
    RawParticipant m_alice;
    String m_key;
};

} // namespace velmio::test
