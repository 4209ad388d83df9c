#pragma once
// A stand-in for the controller behind the application listeners: it keeps every posted
// event, answers credential questions with a fixed answer, and holds the state the
// listeners and the frame filter read.

#include "app/core/curtain/SharedCurtain.h"
#include "app/core/curtain/WelcomeInfo.h"
#include "app/core/listeners/IListenerHost.h"
#include "app/messages/HexTextPayload.h"
#include "tests/support/RecordingLog.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

class RecordingListenerHost : public IListenerHost {
public:
    struct Sent {
        int subtype;
        int target;
        int length;
    };

    void post(std::unique_ptr<ControllerEvent> event) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.push_back(std::move(event));
    }
    // Every sender is taken but refusedSender (0: none); refusals are counted.
    bool admits(int sender, int64_t) override {
        if (sender != refusedSender.load())
            return true;
        refusals.fetch_add(1);
        return false;
    }
    std::atomic<int> refusedSender{0};
    std::atomic<int> refusals{0};
    void requestProxyCredentials(const char* host, int, int, char* user, int userSize, char* password, int passwordSize,
                                 char* domain, int domainSize) override {
        asked.push_back(std::string(host) + (domain ? "+domain" : ""));
        std::snprintf(user, static_cast<size_t>(userSize), "%s", answerUser.c_str());
        std::snprintf(password, static_cast<size_t>(passwordSize), "%s", "secret");
        if (domain)
            std::snprintf(domain, static_cast<size_t>(domainSize), "%s", "corp");
    }
    int sessionState() const override { return state.load(); }
    bool isPresenter() const override { return presenter.load(); }
    int participantCount() const override { return participants.load(); }
    int presenterId() const override { return presenterParty.load(); }
    int remoteControllerId() const override { return controller.load(); }
    bool hasRemoteControlGrant() const override { return grant.load(); }
    bool groupChatAllowed() const override { return groupChat.load(); }
    int pictureQuality() const override { return quality.load(); }
    WelcomeInfo& welcome() override { return welcomeInfo; }
    ICurtain& curtain() override { return curtainSeam; }
    QImage whiteboardImage() const override { return whiteboard; }
    QRect whiteboardSource() const override { return whiteboardArea; }
    bool isInputDesktopOurs() const override { return true; }
    bool whiteboardInGrab() const override { return inGrab.load(); }
    // Kept in its wire form (the hex text), as the peer sent it.
    void setRemoteClipboardText(const QString& text) override {
        clipboard.push_back(HexTextPayload::encode(text).toStdString());
    }
    void sendRoutedMessage(int subtype, int targetId, const char*, int length) override {
        sent.push_back({subtype, targetId, length});
    }
    // None unless a test asks for the lines (logLines).
    Log* log() const override { return keepLog ? &logLines : nullptr; }
    bool keepLog = false;
    mutable RecordingLog logLines;

    std::vector<int> types() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> out;
        for (const auto& event : events)
            out.push_back(event->type);
        return out;
    }
    std::unique_ptr<ControllerEvent> takeLast() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (events.empty())
            return nullptr;
        std::unique_ptr<ControllerEvent> last = std::move(events.back());
        events.pop_back();
        return last;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.clear();
    }

    std::vector<std::unique_ptr<ControllerEvent>> events;
    std::vector<std::string> asked;
    std::vector<std::string> clipboard;
    std::vector<Sent> sent;
    std::string answerUser = "user";
    std::atomic<int> state{0};
    std::atomic<bool> presenter{false};
    std::atomic<int> participants{1};
    std::atomic<int> presenterParty{0};
    std::atomic<int> controller{0};
    std::atomic<bool> grant{false};
    std::atomic<bool> groupChat{true};
    std::atomic<int> quality{2};
    // The welcome image's clock in seconds: the system's while negative, else this value
    // (a test moves it on by itself).
    std::atomic<int64_t> welcomeNow{-1};
    WelcomeInfo welcomeInfo{[this] {
        const int64_t now = welcomeNow.load();
        return now >= 0 ? now : static_cast<int64_t>(std::time(nullptr));
    }};
    SharedCurtain curtainSeam;
    QImage whiteboard;
    QRect whiteboardArea;
    std::atomic<bool> inGrab{false};

private:
    std::mutex m_mutex;
};

} // namespace velmio::test
