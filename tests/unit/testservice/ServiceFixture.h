#pragma once
// A test service on its own thread for each test, with helpers that create a session over
// the web service and join scripted participants to it.

#include "tests/support/RawClient.h"

#include "tests/support/WaitUntil.h"
#include "testservice/TestServiceThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace velmio::test {

struct CreatedSession {
    int id = 0;
    String key;
    String passwordHex;
    int relayPort = 0;
};

class ServiceFixture : public ::testing::Test {
protected:
    // Tests change the options before start().
    void start() { service = std::make_unique<TestServiceThread>(options); }
    void TearDown() override { service.reset(); }

    int webPort() const { return service->webPort(); }
    int relayPort() const { return service->relayPort(); }
    std::string command(const std::string& line) {
        String answer = service->command(String(line.c_str()));
        return std::string(answer.c_str());
    }

    CreatedSession create(const char* password = "") {
        CreatedSession session;
        session.passwordHex = hexName(password);
        WebClient web(webPort());
        XmlNode reply = web.request(createRequest(session.passwordHex), hexName("alice").c_str(), "");
        EXPECT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        session.id = parseInt(reply.child("session_id").text);
        session.key = reply.child("session_key").text;
        session.relayPort = parseInt(reply.child("server_info").child("port").text);
        return session;
    }

    JoinParams params(const CreatedSession& session, const char* name, const char* password = nullptr) {
        JoinParams p;
        p.sessionId = session.id;
        p.sessionKey = session.key;
        p.passwordHex = password ? hexName(password) : session.passwordHex;
        p.nameHex = hexName(name);
        return p;
    }

    // The creator joins both channels and reads its three notices (65, 64, its own 60).
    void joinPresenter(const CreatedSession& session, RawParticipant& presenter) {
        JoinResult result = presenter.join(relayPort(), params(session, "Alice"));
        ASSERT_TRUE(result.ok) << result.reasonCode;
        presenter.control.expect(65);
        presenter.control.expect(64);
        presenter.control.expect(60);
    }

    // A viewer joins; its own notices and the others' 60 about it are read.
    void joinViewer(const CreatedSession& session, RawParticipant& viewer, const char* name,
                    std::initializer_list<RawParticipant*> others) {
        JoinResult result = viewer.join(relayPort(), params(session, name));
        ASSERT_TRUE(result.ok) << result.reasonCode;
        viewer.control.expect(65);
        viewer.control.expect(64);
        for (size_t i = 0; i <= others.size(); ++i)
            viewer.control.expect(60);
        for (RawParticipant* other : others)
            other->control.expect(60);
    }

    // The creator, then two viewers, each seeing the ones before it.
    void joinPresenterAndTwo(const CreatedSession& session, RawParticipant& presenter, RawParticipant& first,
                             const char* firstName, RawParticipant& second, const char* secondName) {
        joinPresenter(session, presenter);
        if (::testing::Test::HasFatalFailure())
            return;
        joinViewer(session, first, firstName, {&presenter});
        if (::testing::Test::HasFatalFailure())
            return;
        joinViewer(session, second, secondName, {&presenter, &first});
    }

    // Polls the status until it contains text (or the time is up).
    bool statusShows(const std::string& text) {
        return waitUntil([&] { return command("status").find(text) != std::string::npos; });
    }

    TestServiceOptions options;
    std::unique_ptr<TestServiceThread> service;
};

// The texts of a message after its code and flags bytes: id, name, features...
inline std::vector<std::string> textsAfter(const Array<char>& message, int skip) {
    std::vector<std::string> texts;
    std::string all = toString(message).substr(static_cast<size_t>(skip));
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == '\0') {
            texts.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    }
    return texts;
}

} // namespace velmio::test
