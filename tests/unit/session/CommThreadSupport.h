#pragma once
// Stand-ins for what the web-request worker's owner gives it: a host that records what the
// worker asks and delivers, and a result handler that records the answers the GUI side
// receives.

#include "foundation/base/Log.h"
#include "foundation/text/String.h"
#include "session/worker/CommThread.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

class RecordingCommHost : public ICommThreadHost {
public:
    struct Done {
        std::unique_ptr<CommThreadRequest> request;
        int result = 0;
    };
    struct CredentialQuestion {
        std::string host;
        int port = 0;
        int type = 0;
        bool withDomain = false;
    };
    // The answer to a credential question: user, password, domain (empty user: cancel).
    using CredentialAnswer =
        std::function<void(const CredentialQuestion&, std::string& user, std::string& password, std::string& domain)>;

    Account account() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return accountValue;
    }
    QString webDbAddress() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return primary;
    }
    QString webDbMirrorAddress() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return mirror;
    }
    std::vector<ProxyInfo> workingConnections() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return working;
    }
    void saveWorkingConnection(const ProxyInfo& configuration) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        saved.push_back(configuration);
        for (auto it = working.begin(); it != working.end(); ++it) {
            if (it->equals(&configuration)) {
                working.erase(it);
                break;
            }
        }
        working.insert(working.begin(), configuration);
    }
    bool proxySettingsChanged() override { return settingsChanged.exchange(false); }
    ProxyInfo takeSavedProxySettings() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return savedSettings;
    }
    bool isQuitting() override { return quitting.load(); }

    void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) override {
        CredentialQuestion question{host, port, type, domain != nullptr};
        std::string u, p, d;
        CredentialAnswer answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            questions.push_back(question);
            answer = credentialAnswer;
        }
        m_changed.notify_all();
        if (answer)
            answer(question, u, p, d);
        copyOut(u, user, userSize);
        copyOut(p, password, passwordSize);
        if (domain)
            copyOut(d, domain, domainSize);
    }

    void showBusy(const QString& text) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        busy.push_back(text.toStdString());
    }

    void postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.push_back({std::move(request), result});
        }
        m_changed.notify_all();
    }

    // The next finished request; fails the test when none arrives in time.
    Done waitDone(int ms = 20000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        bool arrived = m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_done.empty(); });
        if (!arrived) {
            ADD_FAILURE() << "no request finished in time";
            return {};
        }
        Done done = std::move(m_done.front());
        m_done.pop_front();
        return done;
    }
    int finishedCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_done.size());
    }
    bool waitQuestions(size_t count, int ms = 20000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return questions.size() >= count; });
    }
    std::vector<std::string> busyTexts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return busy;
    }
    bool waitBusy(const std::string& text) {
        return waitUntil([&] {
            for (const std::string& shown : busyTexts())
                if (shown == text)
                    return true;
            return false;
        });
    }
    void setWorking(std::vector<ProxyInfo> list) {
        std::lock_guard<std::mutex> lock(m_mutex);
        working = std::move(list);
    }
    std::vector<ProxyInfo> savedConfigurations() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return saved;
    }

    // Set before the worker starts (or under the test's own ordering).
    Account accountValue;
    QString primary;
    QString mirror;
    std::vector<ProxyInfo> working;
    std::vector<ProxyInfo> saved;
    ProxyInfo savedSettings = unsetSettings();
    std::atomic<bool> settingsChanged{false};
    std::atomic<bool> quitting{false};
    CredentialAnswer credentialAnswer;
    std::vector<CredentialQuestion> questions;
    std::vector<std::string> busy;

    static ProxyInfo unsetSettings() {
        ProxyInfo info;
        info.type = -1;
        return info;
    }
    static ProxyInfo configuration(int type, const char* host, int port) {
        ProxyInfo info;
        info.set(type, host, port, "", "", "");
        return info;
    }

private:
    static void copyOut(const std::string& text, char* buffer, int size) {
        if (size <= 0)
            return;
        size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Done> m_done;
};

class RecordingResultHandler : public ICommResultHandler {
public:
    struct Call {
        std::string what;
        int type = 0;
        int value = 0;      // profile id, result or tag
        std::string answer; // compact text of the tree, or the downloaded bytes
    };

    void onReservationsReply(int type, const XmlNode& answer, int64_t tag) override {
        calls.push_back({"reservations", type, static_cast<int>(tag), text(answer)});
    }
    void onReservationsFailed(int type, const XmlNode& answer, int64_t, int result) override {
        calls.push_back({"reservations-failed", type, result, text(answer)});
    }
    void onProfilesReply(int type, const XmlNode& answer, int profileId) override {
        calls.push_back({"profiles", type, profileId, text(answer)});
        lastAnswer = answer;
    }
    void onProfilesRequestFailed(int type, const XmlNode& answer, int result) override {
        calls.push_back({"profiles-failed", type, result, text(answer)});
    }
    void onDownloadFinished(int64_t tag, const char* data, int length) override {
        calls.push_back(
            {"download", 20, static_cast<int>(tag), std::string(data ? data : "", static_cast<size_t>(length))});
    }
    void onRegistrationReply(const XmlNode& answer) override { calls.push_back({"registration", 30, 0, text(answer)}); }
    void onRegistrationFailed(int result) override { calls.push_back({"registration-failed", 30, result, ""}); }
    void onVersionInfo(const XmlNode& answer) override { calls.push_back({"version", 40, 0, text(answer)}); }
    void onUpdateCheckFailed(int result) override { calls.push_back({"version-failed", 40, result, ""}); }
    bool askConnectionFailure(std::function<void(bool)> done) override {
        ++questions;
        if (!canAsk)
            return false;
        pending = std::move(done);
        return true;
    }

    static std::string text(const XmlNode& node) { return node.toCompactString(true).c_str(); }

    std::vector<Call> calls;
    XmlNode lastAnswer;
    bool canAsk = true;
    int questions = 0;
    std::function<void(bool)> pending;
};

// Collects log lines.
class CollectingLog : public Log {
public:
    void write(const String& line) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text += line.c_str();
    }
    std::string text() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

} // namespace velmio::test
