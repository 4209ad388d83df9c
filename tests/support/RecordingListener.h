#pragma once
// A session listener that records every callback as a line "name" or "name:arguments", in
// order, and lets a test wait for one. Thread-safe: the driver thread records, the test
// thread reads.

#include "session/driver/SessionCommunicator.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

class RecordingListener : public SessionCommunicator::CallbackListener {
public:
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::string joined() const {
        std::string out;
        for (const std::string& e : events())
            out += e + "\n";
        return out;
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& e : events())
            if (e.rfind(prefix, 0) == 0)
                ++n;
        return n;
    }
    // Waits until at least n events start with prefix.
    bool waitFor(const std::string& prefix, std::chrono::milliseconds timeout = kPatience, int n = 1) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] {
            int seen = 0;
            for (const std::string& e : m_events)
                if (e.rfind(prefix, 0) == 0)
                    ++seen;
            return seen >= n;
        });
    }
    // The index of the first event starting with prefix, -1 when none.
    int indexOf(const std::string& prefix) const {
        auto all = events();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

    // What the proxy prompts answer.
    std::string proxyUser;
    std::string proxyPassword;

    void onSessionCreated(const QString& key, int time, int idle) override {
        add("onSessionCreated:" + key.toStdString() + "," + std::to_string(time) + "," + std::to_string(idle));
    }
    void onSessionNotCreated(int code, const char*) override { add("onSessionNotCreated:" + std::to_string(code)); }
    void onSessionJoined() override { add("onSessionJoined"); }
    void onJoinFailed(int code, const char* reason) override {
        add("onJoinFailed:" + std::to_string(code) + "," + reason);
    }
    void onConnectCancelled() override { add("onConnectCancelled"); }
    void onCannotConnect() override { add("onCannotConnect"); }
    void onCannotJoin() override { add("onCannotJoin"); }
    void onTestingConnection(int attempt) override { add("onTestingConnection:" + std::to_string(attempt)); }
    void onTestingConnectionCompleted() override { add("onTestingConnectionCompleted"); }
    void onTestingConnectionFailed() override { add("onTestingConnectionFailed"); }
    void onServerError(int code) override { add("onServerError:" + std::to_string(code)); }
    bool onProxyAuthenticationRequired(const char*, int, int, char* user, int userSize, char* password,
                                       int passwordSize) override {
        add("onProxyAuthenticationRequired");
        std::strncpy(user, proxyUser.c_str(), static_cast<size_t>(userSize) - 1);
        std::strncpy(password, proxyPassword.c_str(), static_cast<size_t>(passwordSize) - 1);
        return true;
    }
    bool onProxyNtlmAuthenticationRequired(const char*, int, int, char* user, int userSize, char* password,
                                           int passwordSize, char*, int) override {
        add("onProxyNtlmAuthenticationRequired");
        std::strncpy(user, proxyUser.c_str(), static_cast<size_t>(userSize) - 1);
        std::strncpy(password, proxyPassword.c_str(), static_cast<size_t>(passwordSize) - 1);
        return true;
    }
    void onProxyUnknownAuthentication(const char*, int, int) override { add("onProxyUnknownAuthentication"); }
    void onPasswordRequired() override { add("onPasswordRequired"); }
    void onSessionReserved(const char* xml) override { add(std::string("onSessionReserved:") + xml); }
    void onConnectionLost() override { add("onConnectionLost"); }
    void onSessionReconnected() override { add("onSessionReconnected"); }
    void onSessionReconnectFailed(int code, const char* text) override {
        add("onSessionReconnectFailed:" + std::to_string(code) + "," + text);
    }
    void onDisconnectedByPresenter() override { add("onDisconnectedByPresenter"); }
    void onSessionLeft() override { add("onSessionLeft"); }
    void onSessionEnded() override { add("onSessionEnded"); }
    void onRoutedMessage(int sender, int subtype, const char* payload, int length) override {
        add("onRoutedMessage:" + std::to_string(sender) + "," + std::to_string(subtype) + "," +
            std::string(payload ? payload : "", static_cast<size_t>(length)));
    }
    void onModuleMessage(int sender, int subtype, const char* payload, int length) override {
        add("onModuleMessage:" + std::to_string(sender) + "," + std::to_string(subtype) + "," +
            std::string(payload ? payload : "", static_cast<size_t>(length)));
    }
    void onViewerJoined(const QString& name, int id, bool flag, const char*) override {
        add("onViewerJoined:" + name.toStdString() + "," + std::to_string(id) + "," + (flag ? "1" : "0"));
    }
    void onViewerLeft(const QString& name, int id, bool) override {
        add("onViewerLeft:" + name.toStdString() + "," + std::to_string(id));
    }
    void onParticipantFlagOff(const QString&, int id, bool) override {
        add("onParticipantFlagOff:" + std::to_string(id));
    }
    void onParticipantFlagOn(const QString&, int id, bool, const char*) override {
        add("onParticipantFlagOn:" + std::to_string(id));
    }
    void onOrganizerInfo(int id, bool) override { add("onOrganizerInfo:" + std::to_string(id)); }
    void onPresenterInfo(int id, bool) override { add("onPresenterInfo:" + std::to_string(id)); }
    void onSessionTimeInfo(int kind, int value) override {
        add("onSessionTimeInfo:" + std::to_string(kind) + "," + std::to_string(value));
    }
    void onBecomeOrganizer() override { add("onBecomeOrganizer"); }
    void onRequestSwitchProvider(int id, const QString& name, bool remote) override {
        add("onRequestSwitchProvider:" + std::to_string(id) + "," + name.toStdString() + "," + (remote ? "1" : "0"));
    }
    void onRequestCancelSwitchProvider() override { add("onRequestCancelSwitchProvider"); }
    void onBecomePresenterAccepted() override { add("onBecomePresenterAccepted"); }
    void onBecomePresenterDeclined(int code, const char* text) override {
        add("onBecomePresenterDeclined:" + std::to_string(code) + "," + text);
    }
    void onTakePresenterRole() override { add("onTakePresenterRole"); }
    void onGivePresenterRole() override { add("onGivePresenterRole"); }
    void onPresenterRoleReleased() override { add("onPresenterRoleReleased"); }
    void onPresenterRoleTaken() override { add("onPresenterRoleTaken"); }
    void onPresenterSwitchEnded() override { add("onPresenterSwitchEnded"); }

private:
    void add(const std::string& event) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(event);
        }
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

} // namespace velmio::test
