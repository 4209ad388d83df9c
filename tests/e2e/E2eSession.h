#pragma once
// What the end-to-end tests share: the test account, a participant (a session driver with a
// recording listener) and opening a session between a presenter and a viewer.

#include "tests/support/RecordingListener.h"

#include "session/driver/SessionCommunicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmio::test {

// The account the test service is started with.
inline constexpr const char* kAccount = "ann";
inline constexpr const char* kPasswordHash = "5f4dcc3b5aa765d61d8327deb882cf99";
inline std::vector<std::string> accountOptions() { return {"--account", std::string(kAccount) + ":" + kPasswordHash}; }

// One participant: a session driver with a recording listener.
struct E2eClient {
    explicit E2eClient(const std::string& webUrl) {
        driver.setCallbackListener(&listener);
        driver.setApplicationId("Velmio");
        driver.addServerUrl(webUrl.c_str());
        driver.setWebTimeoutSeconds(5);
        driver.start();
    }
    ~E2eClient() { driver.stop(true); }

    RecordingListener listener;
    SessionCommunicator driver;
};

// The presenter ("Ann") creates a session and the viewer ("Bob") joins it; returns when the
// presenter has seen the viewer join. Client is any type with `driver` and `listener`. Use
// it under ASSERT_NO_FATAL_FAILURE.
template <typename Client>
void openSession(Client& presenter, Client& viewer) {
    presenter.driver.setScreenName("Ann");
    presenter.driver.createSession(kAccount, kPasswordHash, "", "", false);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated")) << presenter.listener.joined();
    viewer.driver.joinSession(presenter.driver.sessionKey(), "", "Bob");
    ASSERT_TRUE(viewer.listener.waitFor("onSessionJoined")) << viewer.listener.joined();
    ASSERT_TRUE(presenter.listener.waitFor("onViewerJoined:Bob," + std::to_string(viewer.driver.ownPartyId())))
        << presenter.listener.joined();
}

} // namespace velmio::test
