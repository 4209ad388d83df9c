// The session driver against a fake web service and a scripted relay: create and join,
// pings both ways, idle expiry and a lost socket (both channels re-joined), server close,
// session end, leave, cancel and stop during a silent lookup, reconnect expiry, the password
// prompt, the reserved-session wait, the create's retries, refusals, and what the dispatch
// does with the messages of other participants.

#include "FakeRelay.h"
#include "FakeWebService.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ThreadWaits.h"

#include "foundation/base/Clock.h"
#include "foundation/base/LogThrottle.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/ConnectionConfigurationList.h"
#include "session/driver/SessionCommunicator.h"
#include "session/recorder/NullSessionRecorder.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedMessageBound.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

std::string bytes(std::unique_ptr<SessionMessage> message) { return toString(message->data); }

class Driver : public ::testing::Test {
protected:
    void start(const std::string& extra = "", FakeWebService::Answer answer = nullptr) {
        if (!answer)
            answer = [this, extra](const std::string&, int) { return serverAnswer(relay.port(), extra); };
        service = std::make_unique<FakeWebService>(FakeWebService::Plain, answer);
        driver = std::make_unique<SessionCommunicator>();
        driver->setLog(&log);
        driver->setCallbackListener(&listener);
        driver->setApplicationId("Velmio");
        driver->addServerUrl(service->url().c_str());
        driver->setWebTimeoutSeconds(5);
        driver->setIdleTimes(60000, 120000);
        driver->setConnectionConfigurations(&configurations); // not the machine's proxies
        if (payloadLimit)
            driver->setModulePayloadLimit(payloadLimit);
        driver->start();
    }
    void TearDown() override {
        if (driver)
            driver->stop(true);
    }
    bool waitState(int state) {
        return waitUntil([&] { return driver->sessionState() == state; });
    }
    // Creates a session and waits until both channels are in relay.
    void created(const char* password = "") {
        auto options = relay.options();
        options.password = password;
        relay.setOptions(options);
        // The relay records a join after its last answer: this session's two joins are the
        // ones to wait for, not the joins of a session before it.
        const int before = relay.handled();
        driver->createSession("ann", "hash", " 123-456-789 ", password, false);
        ASSERT_TRUE(listener.waitFor("onSessionCreated"));
        ASSERT_TRUE(waitState(SessionCommunicator::CS_RELAY));
        ASSERT_TRUE(relay.waitHandled(before + 2));
    }
    // The next message the engines get on a channel, "" when none came within a second.
    std::string engineControl() {
        Array<char> out;
        for (int i = 0; i < 10; ++i)
            if (driver->receiveControlMessage(&out) > 0)
                return toString(out);
        return std::string();
    }
    std::string engineScreen() {
        Array<char> out;
        for (int i = 0; i < 10; ++i)
            if (driver->receiveScreenMessage(&out) > 0)
                return toString(out);
        return std::string();
    }

    FakeRelay relay;
    std::unique_ptr<FakeWebService> service;
    RecordingListener listener;
    RecordingLog log;
    ConnectionConfigurationList configurations;
    RoutedMessageBound::PayloadLimit payloadLimit; // set before start(): the module kinds' bounds
    std::unique_ptr<SessionCommunicator> driver;
};

} // namespace

TEST_F(Driver, CreateJoinsBothChannelsAndAnnouncesTheSession) {
    start();
    created();
    EXPECT_EQ("onSessionCreated:123456789,3600,600", listener.events()[listener.indexOf("onSessionCreated")]);
    EXPECT_EQ(17, driver->ownPartyId());
    EXPECT_TRUE(driver->isOrganizer());
    EXPECT_EQ(123456789, driver->sessionId());
    std::string message;
    ASSERT_TRUE(relay.receive(0, &message));
    EXPECT_EQ("\x03", message); // the creation, on the control channel
    auto lookups = service->lookups();
    ASSERT_EQ(1u, lookups.size());
    // The key was stored without blanks and dashes.
    EXPECT_NE(std::string::npos, lookups[0].find("<session_key>003100320033003400350036003700380039</session_key>"));
}

TEST_F(Driver, OutputQueuedDuringTheRelayWaitGoesOutAtOnce) {
    start();
    // The relay loop's idle wait is far longer than any deadline below: only the wakeup
    // that queueing sets can explain a message arriving in time.
    driver->setRelayWaitMs(600000);
    created();
    std::string message;
    ASSERT_TRUE(relay.receive(0, &message));
    EXPECT_EQ("\x03", message);
    for (int id : {7, 8, 9}) {
        SCOPED_TRACE(id);
        // Once the loop sleeps in its long wait, queue from this (an engine's) thread.
        ASSERT_TRUE(waitUntil([] { return someThreadPollsFor(500000); }));
        auto request = std::make_unique<SessionMessage>(static_cast<uint8_t>(ScreenCode::REQ_SCREEN_UPDATE));
        request->appendByte(static_cast<uint8_t>(id));
        driver->screen().send(std::move(request));
        ASSERT_TRUE(relay.receive(1, &message, 10000));
        EXPECT_EQ(std::string({char(ScreenCode::REQ_SCREEN_UPDATE), char(id)}), message);
    }
    // A leave is queued output as well; stopping ends the wait too (TearDown).
    driver->leaveSession();
    ASSERT_TRUE(relay.receiveCode(0, ControlCode::REQ_LEAVE_SESSION, &message, 10000));
}

TEST_F(Driver, PingsOnSilenceThenIdleExpiryRejoinsBothChannels) {
    start();
    driver->setIdleTimes(150, 700);
    created();
    std::string ping;
    ASSERT_TRUE(relay.receiveCode(0, ControlCode::REQ_CONTROL_PING, &ping));
    EXPECT_EQ(16u, ping.size()); // code, 14 digits, 0
    ASSERT_TRUE(relay.receiveCode(1, ScreenCode::REQ_SCREEN_PING, &ping));

    // Nothing answers: the connection counts as lost and both channels come back.
    ASSERT_TRUE(listener.waitFor("onSessionReconnected"));
    ASSERT_TRUE(relay.waitHandled(4));
    EXPECT_LT(listener.indexOf("onConnectionLost"), listener.indexOf("onSessionReconnected"));
    EXPECT_TRUE(relay.waitClosed(0));
    EXPECT_TRUE(relay.waitClosed(1));
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_STREQ("yes", relay.at(i).secondXml.child("reconnecting").text.c_str());
        EXPECT_STREQ("17", relay.at(i).secondXml.child("party_id").text.c_str());
    }
    EXPECT_EQ(0, relay.at(2).channel);
    EXPECT_EQ(1, relay.at(3).channel);
    EXPECT_EQ("\xDF", engineControl());
    EXPECT_EQ("\xDF", engineScreen());
    EXPECT_EQ(SessionCommunicator::CS_RELAY, driver->sessionState());
}

TEST_F(Driver, AnswersPingsAndPassesThemOnAsPongs) {
    start();
    created();
    relay.send(0, bytes(ControlMessage::makePing(ControlCode::REQ_CONTROL_PING, "20240102030405")));
    relay.send(1, bytes(ControlMessage::makePing(ScreenCode::REQ_SCREEN_PING, "20240102030406")));
    std::string pong;
    ASSERT_TRUE(relay.receiveCode(0, ControlCode::RESP_CONTROL_PONG, &pong));
    EXPECT_EQ(std::string("\x02"
                          "20240102030405",
                          15) +
                  '\0',
              pong);
    ASSERT_TRUE(relay.receiveCode(1, ScreenCode::RESP_SCREEN_PONG, &pong));
    EXPECT_EQ(std::string("\xE1"
                          "20240102030406",
                          15) +
                  '\0',
              pong);
    EXPECT_EQ(pong.substr(1), engineScreen().substr(1));
    std::string control = engineControl();
    ASSERT_FALSE(control.empty());
    EXPECT_EQ(ControlCode::RESP_CONTROL_PONG, control[0]);
}

TEST_F(Driver, LosingOneSocketRejoinsBoth) {
    start();
    created();
    relay.close(1);
    ASSERT_TRUE(listener.waitFor("onSessionReconnected"));
    ASSERT_TRUE(relay.waitHandled(4));
    EXPECT_TRUE(relay.waitClosed(0)); // the control connection was given up too
    EXPECT_EQ(0, relay.at(2).channel);
    EXPECT_EQ(1, relay.at(3).channel);
}

TEST_F(Driver, ServerCloseThatRacesTheOtherSocketsEndIsNoLoss) {
    start();
    created();
    // The screen connection ends first and the notice comes right after it: the driver reads
    // the notice before it sees that end, or in its grace time after it (FailureGraceMs);
    // either way the notice is acted on.
    relay.close(1);
    relay.send(0, "\x07");
    ASSERT_TRUE(listener.waitFor("onSessionLeft")) << listener.joined();
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(0, listener.count("onConnectionLost"));
    EXPECT_EQ(2, relay.accepted()); // no re-join
}

TEST_F(Driver, ServerCloseSessionEndAndLeave) {
    start();
    created();
    relay.send(0, "\x07");
    ASSERT_TRUE(listener.waitFor("onSessionLeft"));
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    EXPECT_TRUE(relay.waitClosed(0));

    listener.clear();
    created();
    relay.send(2, "\x09");
    ASSERT_TRUE(listener.waitFor("onSessionEnded"));
    std::string leave;
    ASSERT_TRUE(relay.receiveCode(2, ControlCode::REQ_LEAVE_SESSION, &leave));
    EXPECT_EQ(SessionCommunicator::CS_LEAVING_SESSION, driver->sessionState());
    relay.close(2);
    relay.close(3);
    ASSERT_TRUE(listener.waitFor("onSessionLeft"));
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));

    listener.clear();
    created();
    driver->leaveSession();
    ASSERT_TRUE(relay.receiveCode(4, ControlCode::REQ_LEAVE_SESSION, &leave));
    EXPECT_EQ(SessionCommunicator::CS_LEAVING_SESSION, driver->sessionState());
    relay.close(4);
    ASSERT_TRUE(listener.waitFor("onSessionLeft"));
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(0, listener.count("onConnectionLost"));
}

// The relay answers a leave by closing both connections, at once. The state must say leaving
// before the request is even queued: a close seen while it still said relay would be taken
// for a lost connection, and the participant would join again instead of leaving.
TEST_F(Driver, LeaveSaysLeavingBeforeTheRequestIsQueued) {
    // Notes the driver's state when an outgoing leave request is handed to the recorder (just
    // before it is queued).
    struct StateAtLeave : NullSessionRecorder {
        explicit StateAtLeave(std::unique_ptr<SessionCommunicator>& driver) : driver(driver) {}
        bool recordControlData(const char* data, int length, int) override {
            if (length > 0 && static_cast<uint8_t>(data[0]) == ControlCode::REQ_LEAVE_SESSION && driver)
                state.store(driver->sessionState());
            return false;
        }
        std::unique_ptr<SessionCommunicator>& driver;
        std::atomic<int> state{-1};
    } recorder(driver);
    start();
    driver->setRecorder(&recorder);
    created();
    driver->leaveSession();
    EXPECT_EQ(SessionCommunicator::CS_LEAVING_SESSION, recorder.state.load());
    std::string leave;
    ASSERT_TRUE(relay.receiveCode(0, ControlCode::REQ_LEAVE_SESSION, &leave));
    relay.close(0);
    relay.close(1);
    ASSERT_TRUE(listener.waitFor("onSessionLeft")) << listener.joined();
    EXPECT_EQ(0, listener.count("onConnectionLost"));
    // A second leave, with nothing left to leave, sends nothing.
    recorder.state.store(-1);
    driver->leaveSession();
    EXPECT_EQ(-1, recorder.state.load());
    driver->stop(true); // before the recorder goes
}

TEST_F(Driver, CancelAndStopBreakOffASilentLookup) {
    start();
    service->silent = true;
    driver->setWebTimeoutSeconds(60);
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(waitUntil([&] { return !service->rawRequests().empty(); }));
    int64_t start = currentTimeMillis();
    driver->leaveSession();
    ASSERT_TRUE(listener.waitFor("onConnectCancelled"));
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // not at the 60 s time-out
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));

    size_t asked = service->rawRequests().size();
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(waitUntil([&] { return service->rawRequests().size() > asked; }));
    start = currentTimeMillis();
    driver->stop(true);
    EXPECT_LT(currentTimeMillis() - start, kPatience.count());
}

TEST_F(Driver, ReconnectExpiryGivesItsCallback) {
    start("<max_reconnect_time>1</max_reconnect_time>");
    created();
    auto options = relay.options();
    options.firstRefusal = 106;
    relay.setOptions(options);
    relay.close(0);
    relay.close(1);
    ASSERT_TRUE(listener.waitFor("onSessionReconnectFailed"));
    EXPECT_EQ("onSessionReconnectFailed:151,Max reconnects reached",
              listener.events()[listener.indexOf("onSessionReconnectFailed")]);
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    EXPECT_GE(relay.accepted(), 3); // at least one refused re-join
}

TEST_F(Driver, PasswordPromptThenJoinWithoutThePasswordInTheLog) {
    start("<password_protected>yes</password_protected>");
    auto options = relay.options();
    options.password = "Secret77";
    relay.setOptions(options);
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(listener.waitFor("onPasswordRequired"));
    // The join waits for the answer (the join after it shows it did not go on without one).
    EXPECT_EQ(SessionCommunicator::CS_JOIN_SESSION, driver->sessionState());
    driver->supplySessionPassword("Secret77");
    ASSERT_TRUE(listener.waitFor("onSessionJoined"));
    EXPECT_TRUE(log.contains("User supplied password: ***"));
    EXPECT_FALSE(log.contains("Secret77"));
    EXPECT_FALSE(log.contains(qStringToHex("Secret77").c_str()));

    // Without an answer to the prompt a leave cancels.
    listener.clear();
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(listener.waitFor("onPasswordRequired"));
    driver->leaveSession();
    ASSERT_TRUE(listener.waitFor("onConnectCancelled"));
}

TEST_F(Driver, ReservedSessionIsAskedForAgain) {
    start("", [this](const std::string&, int index) {
        return index == 0 ? std::string("<xml><err_code>4</err_code><session id=\"1\"/></xml>")
                          : serverAnswer(relay.port());
    });
    driver->setReservedRetryMs(200);
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(listener.waitFor("onSessionJoined"));
    EXPECT_LT(listener.indexOf("onSessionReserved"), listener.indexOf("onSessionJoined"));
    EXPECT_EQ(2u, service->lookups().size());
}

TEST_F(Driver, CreateTriesFourTimesWithAnotherServer) {
    start();
    auto options = relay.options();
    options.firstRefusal = 104;
    relay.setOptions(options);
    driver->createSession("ann", "hash", "123456789", "", false);
    ASSERT_TRUE(listener.waitFor("onCannotConnect"));
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    auto lookups = service->lookups();
    ASSERT_EQ(4u, lookups.size());
    EXPECT_NE(std::string::npos, lookups[0].find("<cmd>CREATE_SESSION</cmd>"));
    for (int attempt = 1; attempt < 4; ++attempt) {
        EXPECT_NE(std::string::npos, lookups[attempt].find("<cmd>GET_ANOTHER_SERVER</cmd>"));
        EXPECT_NE(std::string::npos,
                  lookups[attempt].find("<retry_number>" + std::to_string(attempt) + "</retry_number>"));
    }
    EXPECT_EQ(0, listener.count("onJoinFailed"));
}

TEST_F(Driver, JoinRefusalsAndServiceErrors) {
    start();
    auto options = relay.options();
    options.firstRefusal = 106;
    options.reason = "locked";
    relay.setOptions(options);
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(listener.waitFor("onJoinFailed"));
    EXPECT_EQ("onJoinFailed:106,locked", listener.events()[listener.indexOf("onJoinFailed")]);
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
}

TEST_F(Driver, ServiceErrorEndsAJoinWithoutRelay) {
    start("", [](const std::string&, int) { return std::string("<xml><err_code>7</err_code></xml>"); });
    driver->joinSession("123456789", "", "Bob");
    ASSERT_TRUE(listener.waitFor("onServerError:7"));
    EXPECT_TRUE(waitState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(0, relay.accepted());
}

// Routed messages end with the dispatcher: the engines' control queue carries only the codes
// they act on, so a flood of chat lines cannot stand between them and a request for control.
TEST_F(Driver, RoutedMessagesStayOffTheEnginesControlQueue) {
    start();
    created();
    const std::string line = "=hello";
    for (int i = 0; i < 50; ++i)
        relay.send(0, bytes(RoutedMessage::build('=', 9, 17, line.data(), static_cast<int>(line.size()))));
    relay.send(0, bytes(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, 9)));
    ASSERT_TRUE(listener.waitFor("onModuleMessage:9,61,", kPatience, 50));
    const std::string first = engineControl();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ControlCode::REMOTE_CONTROL_REQUESTED, static_cast<uint8_t>(first[0]));
    EXPECT_EQ("", engineControl());
}

// A flood of forged presenter requests costs the log the throttle's lines a second, not one
// line per request.
TEST_F(Driver, ForgedPresenterRequestsAreLoggedAtTheThrottlesRate) {
    start();
    created();
    relay.send(0, bytes(ControlMessage::makeRoleInfo(ControlCode::NOTIF_PRESENTER_INFO, 0, 5)));
    const int64_t began = currentTimeMillis();
    const int forged = 500;
    for (int i = 0; i < forged; ++i)
        relay.send(0, bytes(RoutedXml::makeBecomePresenterRequest(9, 17, "Eve", true)));
    relay.send(0, bytes(ControlMessage::makeSessionTime(0x03, 15)));
    ASSERT_TRUE(listener.waitFor("onSessionTimeInfo"));
    const int64_t windows = (currentTimeMillis() - began) / 1000 + 2;
    int written = 0;
    for (const std::string& line : log.lines())
        written += line.find("presenter request of 9 dropped") != std::string::npos ? 1 : 0;
    EXPECT_GT(written, 0);
    EXPECT_LE(written, LogThrottle::LinesPerSecond * windows) << "of " << forged;
    EXPECT_TRUE(log.contains("participant 9: more than"));
    EXPECT_EQ(0, listener.count("onRequestSwitchProvider"));
}

TEST_F(Driver, DispatchChecksSendersAndReportsInOrder) {
    start();
    created();
    auto routed = [](int subtype, int sender, const std::string& payload) {
        return bytes(RoutedMessage::build(subtype, sender, 17, payload.data(), static_cast<int>(payload.size())));
    };
    relay.send(0, bytes(ControlMessage::makeRoleInfo(ControlCode::NOTIF_PRESENTER_INFO, 0, 5)));
    relay.send(0, bytes(ControlMessage::makeParticipantNotice(ControlCode::NOTIF_VIEWER_JOINED, 0x80, 9, "Bob",
                                                              String("<xml/>"))));
    relay.send(0, routed(200, 9, "hello"));
    // A request that claims to come from the presenter but comes from participant 9: dropped.
    relay.send(0, bytes(RoutedXml::makeBecomePresenterRequest(9, 17, "Eve", true)));
    relay.send(0, bytes(RoutedXml::makeBecomePresenterRequest(5, 17, "Ann", true)));
    relay.send(0, "\x1e"); // lock
    relay.send(0, bytes(ControlMessage::makeSessionTime(0x03, 15)));
    relay.send(0, std::string("\x32"
                              "x",
                              2)); // unknown code: passed on only
    ASSERT_TRUE(listener.waitFor("onSessionTimeInfo"));
    auto events = listener.events();
    std::vector<std::string> after(events.begin() + listener.indexOf("onPresenterInfo"), events.end());
    const std::string request = std::string("onRoutedMessage:5,226,");
    ASSERT_EQ(6u, after.size()) << listener.joined();
    EXPECT_EQ("onPresenterInfo:5", after[0]);
    EXPECT_EQ("onViewerJoined:Bob,9,1", after[1]);
    EXPECT_EQ("onModuleMessage:9,200,hello", after[2]);
    EXPECT_EQ("onRequestSwitchProvider:5,Ann,1", after[3]);
    EXPECT_EQ(request, after[4].substr(0, request.size()));
    EXPECT_EQ("onSessionTimeInfo:2,15", after[5]);
    EXPECT_TRUE(driver->isLocked());
    EXPECT_EQ(5, driver->presenterId());
    EXPECT_EQ(5, driver->requesterId());

    // Answering the request goes to the requester, once.
    driver->sendBecomePresenterOK();
    driver->sendBecomePresenterOK();
    std::string message;
    ASSERT_TRUE(relay.receiveCode(0, ControlCode::REQ_ROUTED_MESSAGE, &message));
    auto parsed = RoutedMessage::parse(message.data(), static_cast<int>(message.size()));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(RoutedSubtype::BECOME_PRESENTER_ACCEPTED, parsed->subtype);
    EXPECT_EQ(17, parsed->senderId);
    ASSERT_EQ(1, parsed->targets.count);
    EXPECT_EQ(5, parsed->targets[0]);
    EXPECT_FALSE(relay.receiveCode(0, ControlCode::REQ_ROUTED_MESSAGE, &message, 300));
}

// Screen messages the engine has not taken are bounded in bytes held: once the queue holds
// its limit the driver leaves the screen socket unread (the relay and TCP hold the rest),
// while the control channel goes on. Taking them reopens the socket, and every message
// arrives, in order.
TEST_F(Driver, UntakenScreenDataIsBoundedWithoutStallingControlOrLosingAny) {
    start();
    created();
    constexpr int kParts = 40;
    constexpr int kPartBytes = 1024 * 1024; // a megabyte each once inflated, a kilobyte sent
    for (int i = 0; i < kParts; ++i) {
        std::string part(kPartBytes, '\0');
        part[0] = static_cast<char>(ScreenCode::FRAME_NEXT_PART);
        part[1] = static_cast<char>(i);
        relay.send(1, part);
    }
    const long long limit = SessionCommunicator::ScreenReceiveBytes;
    ASSERT_TRUE(waitUntil([&] { return driver->screen().receivedBytes() >= limit; }));
    // A control message sent after all of them still gets through.
    relay.send(0, bytes(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, 9)));
    const std::string control = engineControl();
    ASSERT_FALSE(control.empty());
    EXPECT_EQ(ControlCode::REMOTE_CONTROL_REQUESTED, static_cast<uint8_t>(control[0]));
    EXPECT_LT(driver->screen().receivedBytes(), limit + 2 * kPartBytes);
    for (int i = 0; i < kParts; ++i) {
        SCOPED_TRACE(i);
        const std::string part = engineScreen();
        ASSERT_EQ(static_cast<size_t>(kPartBytes), part.size());
        EXPECT_EQ(i, static_cast<uint8_t>(part[1]));
        EXPECT_LT(driver->screen().receivedBytes(), limit + 2 * kPartBytes);
    }
    EXPECT_EQ(0, driver->screen().receivedBytes());
}

// A frame's long part reaches the screen thread with its rest still compressed: its code and
// request id at once, the whole part once finished; a take of a whole message inflates it.
// A long message that is no frame's is inflated by the driver, as before.
TEST_F(Driver, AFramesLongPartComesWithItsRestForTheScreenThread) {
    start();
    created();
    std::string frame = "\xEB\x05" + randomBytes(40 * 1024, 3) + compressibleBytes(200 * 1024);
    relay.send(1, frame);
    Array<char> out;
    bool whole = true;
    ASSERT_TRUE(waitUntil([&] { return driver->receiveScreenHead(&out, &whole) > 0; }));
    EXPECT_FALSE(whole);
    EXPECT_EQ(toString(out), frame.substr(0, 2));
    ASSERT_TRUE(driver->finishScreenMessage(&out));
    EXPECT_EQ(toString(out), frame);
    EXPECT_FALSE(driver->finishScreenMessage(&out)) << "one rest per message";

    relay.send(1, frame);
    EXPECT_EQ(engineScreen(), frame);

    std::string other = frame;
    other[0] = static_cast<char>(0x7F);
    relay.send(1, other);
    ASSERT_TRUE(waitUntil([&] { return driver->receiveScreenHead(&out, &whole) > 0; }));
    EXPECT_TRUE(whole);
    EXPECT_EQ(toString(out), other);
}

// Half a packet on the screen channel and then nothing, while the control channel goes on
// with whole messages: the packet in progress counts as silence once it has waited the idle
// time, and both channels are joined again as after any silence.
TEST_F(Driver, AHalfPacketThatNeverEndsCountsAsSilence) {
    start();
    driver->setIdleTimes(60000, 700);
    created();
    // A packet of 100 body bytes, 10 of them sent.
    relay.sendRaw(1, std::string("\x23\x00\x00\x00\x64\x00\x00\x00", 8) + std::string(10, 'x'));
    const std::string alive = bytes(ControlMessage::makePing(ControlCode::RESP_CONTROL_PONG, "20240102030405"));
    auto sentAt = std::chrono::steady_clock::now();
    relay.send(0, alive);
    EXPECT_TRUE(waitUntil([&] {
        if (msSince(sentAt) >= 100) {
            try {
                relay.send(0, alive); // the control channel is never silent
            } catch (const SocketException&) {
                // closed by the driver: the loss is about to be reported
            }
            sentAt = std::chrono::steady_clock::now();
        }
        return listener.indexOf("onConnectionLost") >= 0;
    })) << "a packet that never ends went unnoticed";
    ASSERT_TRUE(listener.waitFor("onSessionReconnected"));
    EXPECT_TRUE(relay.waitClosed(1));
}

namespace {

// Minor page faults so far (fresh memory touched) of this process's thread with that name;
// -1 when there is none. Fields 10 and on of /proc/self/task/<id>/stat, after the name in
// parentheses: state is field 3, minflt field 10.
long long threadFaults(const std::string& name) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string taskName;
        std::getline(comm, taskName);
        if (taskName != name)
            continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos)
            return -1;
        std::istringstream fields(text.substr(close + 1));
        std::string field;
        for (int i = 3; i <= 10 && fields >> field; ++i) {
        }
        return std::atoll(field.c_str());
    }
    return -1;
}

} // namespace

// A relay sends control messages of 31 KB that inflate to 32 MiB each (a code nobody acts
// on) while an engine takes what arrives. Each costs what it inflates to: once the first few
// have passed, one at a time they cost the driver no fresh memory (a fresh 32 MiB is 8192
// pages touched), and a burst of ten followed by a ping on each channel leaves both pings
// answered.
TEST_F(Driver, CompressedControlMessagesCostWhatTheyInflateTo) {
    start();
    created();
    std::atomic<bool> taking{true};
    std::atomic<int> taken{0};
    std::thread engine([&] {
        Array<char> out;
        while (taking.load())
            if (driver->receiveControlMessage(&out) > 0 && static_cast<uint8_t>(out[0]) == 0x7F)
                ++taken;
    });
    const CompressedZeros zeros = compressedZeros(0x7F, 32 * 1024 * 1024 - 64); // no such control code
    const std::string bomb = relay.compressedPacket(0, zeros.message, zeros.zlib);
    long long faults = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 3)
            faults = threadFaults("session");
        relay.sendRaw(0, bomb);
        ASSERT_TRUE(waitUntil([&] { return taken.load() == i + 1; }));
    }
    EXPECT_LT(threadFaults("session") - faults, 1024) << "pages of fresh memory the driver touched for 4 messages";

    const auto ping = ControlMessage::makePing(ControlCode::REQ_CONTROL_PING, "20240102030405");
    Array<char> pingPacket;
    relay.at(0).codec->encode(ping->data.data, ping->data.count, &pingPacket);
    std::thread sender([&] {
        for (int i = 7; i < 17; ++i)
            relay.sendRaw(0, bomb);
        relay.sendRaw(0, toString(pingPacket));
    });
    relay.send(1, bytes(ControlMessage::makePing(ScreenCode::REQ_SCREEN_PING, "20240102030406")));
    std::string pong;
    EXPECT_TRUE(relay.receiveCode(1, ScreenCode::RESP_SCREEN_PONG, &pong));
    EXPECT_TRUE(relay.receiveCode(0, ControlCode::RESP_CONTROL_PONG, &pong));
    sender.join();
    EXPECT_TRUE(waitUntil([&] { return taken.load() == 17; }));
    taking.store(false);
    engine.join();
}

namespace {

// A routed module message from sender to participant 17, length bytes in all (its payload
// zeros after the envelope), with its zlib stream: what a line that inflates to 32 MiB is.
CompressedZeros routedZeros(int subtype, int sender, int length) {
    CompressedZeros out;
    const auto envelope = RoutedMessage::build(subtype, sender, 17, nullptr, 0);
    out.message.setCount(length);
    std::memset(out.message.data, 0, static_cast<size_t>(length));
    std::memcpy(out.message.data, envelope->data.data, static_cast<size_t>(envelope->data.count));
    uLongf size = compressBound(static_cast<uLong>(length));
    out.zlib.setCount(static_cast<int>(size));
    EXPECT_EQ(Z_OK, compress2(reinterpret_cast<Bytef*>(out.zlib.data), &size,
                              reinterpret_cast<const Bytef*>(out.message.data), static_cast<uLong>(length), 9));
    out.zlib.setCount(static_cast<int>(size));
    return out;
}

} // namespace

// Ten participants each send two chat lines that inflate to 32 MiB. A chat line may hold
// 8 KiB here: each is inflated no further than that and dropped, one log line per sender,
// and a real line sent after them arrives. What the driver inflated for the twenty is about
// twenty lines' bound, not 640 MiB; other kinds keep the packet's limit.
TEST_F(Driver, ModuleMessagesAreInflatedNoFurtherThanTheirKindsBound) {
    constexpr int kLine = 8 * 1024;
    payloadLimit = [](int subtype) { return subtype == '=' ? kLine : XPacket::MaxBodyLength; };
    start();
    created();
    std::vector<std::string> bombs;
    for (int sender = 30; sender < 40; ++sender) {
        const CompressedZeros line = routedZeros('=', sender, 32 * 1024 * 1024 - 64);
        bombs.push_back(relay.compressedPacket(0, line.message, line.zlib));
    }
    // A large message of another kind still arrives whole.
    const CompressedZeros logo = routedZeros('L', 8, 4 * 1024 * 1024);
    const std::string logoPacket = relay.compressedPacket(0, logo.message, logo.zlib);
    const int64_t before = driver->control().codec().zipAes().inflatedBytes();
    for (int round = 0; round < 2; ++round)
        for (const std::string& bomb : bombs)
            relay.sendRaw(0, bomb);
    relay.sendRaw(0, logoPacket);
    const std::string text = "=hello";
    relay.send(0, bytes(RoutedMessage::build('=', 9, 17, text.data(), static_cast<int>(text.size()))));
    ASSERT_TRUE(listener.waitFor("onModuleMessage:9,61,=hello"));
    EXPECT_EQ(1, listener.count("onModuleMessage:8,76,"));
    EXPECT_EQ(0, listener.count("onModuleMessage:3"));
    EXPECT_EQ(20, driver->droppedBeyondBound());
    const int64_t inflated = driver->control().codec().zipAes().inflatedBytes() - before;
    EXPECT_LT(inflated - logo.message.count, 20 * (kLine + 4096)) << "bytes inflated for twenty 32 MiB lines";
    int told = 0;
    for (const std::string& line : log.lines())
        told += line.find("dropped: longer than") != std::string::npos ? 1 : 0;
    EXPECT_EQ(10, told) << log.text();
    EXPECT_EQ(SessionCommunicator::CS_RELAY, driver->sessionState());
}
