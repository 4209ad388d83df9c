// The two application listeners: every session slot and module subtype becomes its event,
// hostile payloads never become one, the role rules (clipboard, '@', picture quality), and the
// presenter's frame filter.

#include "tests/support/CoreTestSupport.h"
#include "tests/support/ModuleSamples.h"
#include "tests/support/RecordingListenerHost.h"

#include "app/core/curtain/WhiteboardImage.h"
#include "app/core/events/ClickPointerPayload.h"
#include "app/core/events/ControllerEventQueue.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/listeners/ProviderEventListener.h"
#include "app/core/listeners/ViewerEventListener.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WatchRequestMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"
#include "foundation/base/LogThrottle.h"
#include "foundation/pixels/PixelOps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

namespace velmio::test {
namespace {

using Types = std::vector<int>;
namespace T = EventType;

// Calls every session slot once, in the interface's order.
template <class Listener>
void callEverySessionSlot(Listener& l) {
    char user[512], password[512], domain[512];
    l.onSessionCreated("123456789", 60, 10);
    l.onSessionNotCreated(4, "no");
    l.onSessionJoined();
    l.onJoinFailed(104, "full");
    l.onConnectCancelled();
    l.onCannotConnect();
    l.onCannotJoin();
    l.onTestingConnection(2);
    l.onTestingConnectionCompleted();
    l.onTestingConnectionFailed();
    l.onServerError(6);
    l.onProxyAuthenticationRequired("proxy", 8080, 1, user, 512, password, 512);
    l.onProxyNtlmAuthenticationRequired("ntlm", 8080, 1, user, 512, password, 512, domain, 512);
    l.onProxyUnknownAuthentication("proxy", 8080, 1);
    l.onPasswordRequired();
    l.onSessionReserved("<xml><session_key>1</session_key></xml>");
    l.onConnectionLost();
    l.onSessionReconnected();
    l.onSessionReconnectFailed(151, "Max reconnects reached");
    l.onDisconnectedByPresenter();
    l.onSessionLeft();
    l.onSessionEnded();
    l.onRoutedMessage(5, 230, "x", 1);
    l.onViewerJoined("Ann", 7, true, "<features can_chat=\"yes\"/>");
    l.onViewerLeft("Ann", 7, true);
    l.onParticipantFlagOff("Ann", 7, true);
    l.onParticipantFlagOn("Ann", 7, true, "<features/>");
    l.onOrganizerInfo(7, true);
    l.onPresenterInfo(7, true);
    l.onSessionTimeInfo(2, 300);
    l.onBecomeOrganizer();
    l.onRequestSwitchProvider(7, "Ann", true);
    l.onRequestCancelSwitchProvider();
    l.onBecomePresenterAccepted();
    l.onBecomePresenterDeclined(2, "Deny");
    l.onTakePresenterRole();
    l.onGivePresenterRole();
    l.onPresenterRoleReleased();
    l.onPresenterRoleTaken();
    l.onPresenterSwitchEnded();
}

TEST(ListenerTest, EverySessionSlotOfThePresenterBecomesItsEvent) {
    RecordingListenerHost host;
    ProviderEventListener listener(host);
    callEverySessionSlot(listener);
    EXPECT_EQ((Types{T::SessionCreated,
                     T::SessionNotCreated,
                     T::ConnectCancelled,
                     T::CannotConnect,
                     T::TestingConnection,
                     T::TestingConnectionCompleted,
                     T::TestingConnectionFailed,
                     T::ServerError,
                     T::ConnectionLostPresenter,
                     T::SessionReconnected,
                     T::ReconnectFailed,
                     T::DisconnectedByPresenter,
                     T::SessionLeft,
                     T::SessionEnded,
                     T::ViewerJoined,
                     T::ViewerLeft,
                     T::ParticipantFlagOff,
                     T::ParticipantFlagOn,
                     T::OrganizerInfo,
                     T::PresenterInfo,
                     T::SessionTimeInfo,
                     T::BecameOrganizer,
                     T::BecomePresenterAccepted,
                     T::BecomePresenterDeclined,
                     T::PresenterRoleTakenFromMe,
                     T::PresenterRoleReleased,
                     T::PresenterRoleTaken,
                     T::PresenterSwitchEnded}),
              host.types());
    EXPECT_EQ((std::vector<std::string>{"proxy", "ntlm+domain"}), host.asked);

    // What used to be written into the controller on the driver's thread travels along.
    EXPECT_EQ("123456789", host.events[0]->payloadAs<QString>()->toStdString());
    EXPECT_EQ(4, host.events[1]->a);
    EXPECT_EQ("no", host.events[1]->payloadAs<QString>()->toStdString());
    EXPECT_EQ("Max reconnects reached", host.events[10]->payloadAs<QString>()->toStdString());
    ParticipantInfo* joined = host.events[14]->payloadAs<ParticipantInfo>();
    ASSERT_NE(nullptr, joined);
    EXPECT_EQ(7, joined->id);
    EXPECT_TRUE(joined->canChat);
    EXPECT_TRUE(joined->connected);
    EXPECT_EQ(1, host.events[14]->a);
}

TEST(ListenerTest, EverySessionSlotOfTheViewerBecomesItsEvent) {
    RecordingListenerHost host;
    ViewerEventListener listener(host);
    callEverySessionSlot(listener);
    EXPECT_EQ((Types{T::SessionCreated,
                     T::SessionNotCreated,
                     T::Joined,
                     T::JoinFailed,
                     T::ConnectCancelled,
                     T::CannotJoin,
                     T::TestingConnection,
                     T::TestingConnectionCompleted,
                     T::TestingConnectionFailed,
                     T::ServerError,
                     T::PasswordRequired,
                     T::SessionReserved,
                     T::ConnectionLostViewer,
                     T::SessionReconnected,
                     T::ReconnectFailed,
                     T::DisconnectedByPresenter,
                     T::SessionLeft,
                     T::SessionEnded,
                     T::ViewerJoined,
                     T::ViewerLeft,
                     T::ParticipantFlagOn,
                     T::OrganizerInfo,
                     T::PresenterInfo,
                     T::SessionTimeInfo,
                     T::BecameOrganizer,
                     T::RequestSwitchProvider,
                     T::RequestCancelSwitchProvider,
                     T::BecomePresenterAccepted,
                     T::BecomePresenterDeclined,
                     T::PresenterRoleGiven,
                     T::PresenterRoleReleased,
                     T::PresenterRoleTaken,
                     T::PresenterSwitchEnded}),
              host.types());
    EXPECT_EQ(104, host.events[3]->a);
    EXPECT_EQ("full", host.events[3]->payloadAs<QString>()->toStdString());
    EXPECT_NE(nullptr, host.events[11]->payloadAs<QByteArray>()); // the lounge's XML
    EXPECT_EQ(7, host.events[25]->a);
    EXPECT_EQ(1, host.events[25]->b);

    host.clear();
    listener.onScreenReceived(false);
    listener.onScreenReceived(true);
    listener.onViewerWindowClose();
    listener.onRemoteControlGranted();
    listener.onRemoteControlRevoked();
    listener.onRemoteControlDenied();
    listener.onControl51(1, 2);
    listener.onFileListReceived({"/tmp/a"});
    EXPECT_EQ((Types{T::FirstScreenReceived, T::ViewerWindowClose, T::RemoteControlGranted, T::RemoteControlRevoked,
                     T::RemoteControlDenied, T::FilesDropped}),
              host.types());
}

TEST(ListenerTest, ThePresentersOwnSlotsPostTheirEventsAndAnUnhandledClickPointerIsFreed) {
    RecordingListenerHost host;
    ProviderEventListener listener(host);
    listener.onRemoteControlStopped();
    listener.onRemoteControlRequested(9);
    auto* click = new ClickPointerEvent;
    click->type = ClickPointerEvent::Show;
    listener.onClickPointer(ClickPointerEvent::Show, click);
    EXPECT_EQ((Types{T::RemoteControlStopped, T::RemoteControlRequested, T::ClickPointer}), host.types());
    EXPECT_EQ(9, host.events[1]->a);
    EXPECT_NE(nullptr, host.events[2]->payloadAs<ClickPointerPayload>());
    host.clear(); // the event is deleted with its record (ASan would see a leak)
    EXPECT_TRUE(listener.isPointShared(1, 1));
    EXPECT_TRUE(listener.isKeyInputShared());
}

QByteArray listenerBe32(std::initializer_list<uint32_t> values) {
    QByteArray out;
    for (uint32_t v : values) {
        out.append(static_cast<char>(v >> 24));
        out.append(static_cast<char>(v >> 16));
        out.append(static_cast<char>(v >> 8));
        out.append(static_cast<char>(v));
    }
    return out;
}

// Payloads the decoders refuse, per subtype.
const std::vector<std::pair<int, QByteArray>> hostile = {
    {ModuleSubtype::SESSION_SETTINGS, QByteArray()},
    {ModuleSubtype::SETTINGS_CHANGE, QByteArray()},
    {ModuleSubtype::CHAT_LINE, WideText::encode("#0000005no bracket")},
    {ModuleSubtype::CHAT_LINE, WideText::encode("#00")},
    {ModuleSubtype::CHAT_LINE, QByteArray("\x23\x00\x30", 3)}, // odd length
    {ModuleSubtype::SCREEN_NAME, WideText::encode("4,0")},
    {ModuleSubtype::STATUS_SIGN, WideText::encode("no separators")},
    {ModuleSubtype::PARTICIPANT_COLOR, listenerBe32({1, 2, 3, 4, 5}).left(19)},
    {ModuleSubtype::OWN_COLOR_TO_ORGANIZER, listenerBe32({1, 2, 3, 256, 5})},
    {ModuleSubtype::KEY_COMBINATION, QByteArray("\0\0\0", 3)},
    {ModuleSubtype::KEY_COMBINATION, listenerBe32({5})},
    {ModuleSubtype::COMPANY_LOGO, listenerBe32({0x10000, 0x10000}) + QByteArray(16, 'x')},
    {ModuleSubtype::COMPANY_LOGO, listenerBe32({0x40000000, 4})},
    {ModuleSubtype::COMPANY_LOGO, QByteArray(7, '\0')},
    {ModuleSubtype::WHITEBOARD_DATA, listenerBe32({2, 0xFFFFFFFF}) + QByteArray(64, '\0')},
    {ModuleSubtype::WHITEBOARD_DATA, listenerBe32({15, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1, 1, 1})},
    {ModuleSubtype::WHITEBOARD_DATA, listenerBe32({14, 0, 0, 0})},
    {ModuleSubtype::WHITEBOARD_DATA, QByteArray()},
};

const std::map<int, int> presenterTable = {{5, T::PresenterRefused},
                                           {6, T::RemoteControlRefused},
                                           {7, T::PauseCleared},
                                           {21, T::SessionSettingsReceived},
                                           {22, T::SettingsChange},
                                           {61, T::ChatLine},
                                           {65, T::StatusSign},
                                           {66, T::ScreenName},
                                           {67, T::RemoteControlRequested},
                                           {68, T::RemoteControlState},
                                           {69, T::SessionText},
                                           {70, T::RemoteKey},
                                           {73, T::WhiteboardData},
                                           {75, T::ParticipantColor},
                                           {79, T::OrganizerColor}};

const std::map<int, int> viewerTable = {
    {1, T::PresenterAnnounced},   {2, T::WatchAnswer},      {3, T::WatchAnswer},       {21, T::SessionSettingsReceived},
    {22, T::SettingsChange},      {60, T::UrlPush},         {61, T::ChatLine},         {62, T::GroupChatAllowed},
    {63, T::GroupChatNotAllowed}, {65, T::StatusSign},      {66, T::ScreenName},       {67, T::RemoteControlRequested},
    {68, T::RemoteControlState},  {69, T::SessionText},     {70, T::RemoteKey},        {71, T::DrawingGranted},
    {72, T::DrawingRevoked},      {74, T::PointerAck},      {75, T::ParticipantColor}, {76, T::CompanyLogo},
    {77, T::SessionLocked},       {78, T::SessionUnlocked}, {79, T::OrganizerColor}};

template <class Listener>
void checkModuleTable(const std::map<int, int>& table) {
    RecordingListenerHost host;
    Listener listener(host);
    for (int subtype = 0; subtype < 224; ++subtype) {
        SCOPED_TRACE(subtype);
        host.clear();
        QByteArray payload = moduleSample(subtype);
        listener.onModuleMessage(42, subtype, payload.constData(), static_cast<int>(payload.size()));
        auto expected = table.find(subtype);
        if (expected == table.end()) {
            EXPECT_TRUE(host.types().empty());
            continue;
        }
        ASSERT_EQ(Types{expected->second}, host.types());
        EXPECT_EQ(42, host.events[0]->sender);
    }
}

TEST(ListenerTest, EveryModuleSubtypeReachesItsEventForItsRoleOnly) {
    checkModuleTable<ProviderEventListener>(presenterTable);
    checkModuleTable<ViewerEventListener>(viewerTable);
}

// A participant's flood of messages is logged as a flood, once; others are still logged.
TEST(ListenerTest, AFloodOfOneParticipantIsLoggedOnce) {
    RecordingListenerHost host;
    host.keepLog = true;
    ViewerEventListener viewer(host);
    const QByteArray status = moduleSample(ModuleSubtype::STATUS_SIGN);
    for (int i = 0; i < 5000; ++i)
        viewer.onModuleMessage(42, 200, status.constData(), static_cast<int>(status.size())); // no such kind
    viewer.onModuleMessage(43, ModuleSubtype::CHAT_LINE, nullptr, 0);
    const std::vector<std::string> lines = host.logLines.lines();
    // Two lines for each message let through, one for the flood, and the other sender's two.
    EXPECT_LE(lines.size(), 2u * LogThrottle::LinesPerSecond + 3);
    EXPECT_TRUE(host.logLines.contains("participant 42: more than"));
    EXPECT_TRUE(host.logLines.contains("sender: 43"));
    EXPECT_TRUE(host.types().empty());
}

// A participant the queue does not admit (it is at its bounds) has its messages refused
// before they are decoded: no record, and not even a malformed one is read as such.
TEST(ListenerTest, ASenderTheQueueDoesNotAdmitIsRefusedBeforeDecoding) {
    RecordingListenerHost host;
    host.keepLog = true;
    host.refusedSender = 42;
    ProviderEventListener provider(host);
    ViewerEventListener viewer(host);
    const QByteArray line = moduleSample(ModuleSubtype::CHAT_LINE);
    const QByteArray broken = line.left(3);
    for (int sender : {42, 43}) {
        provider.onModuleMessage(sender, ModuleSubtype::CHAT_LINE, line.constData(), static_cast<int>(line.size()));
        viewer.onModuleMessage(sender, ModuleSubtype::CHAT_LINE, broken.constData(), static_cast<int>(broken.size()));
    }
    EXPECT_EQ(2, host.refusals.load());
    ASSERT_EQ((Types{T::ChatLine}), host.types());
    EXPECT_EQ(43, host.events[0]->sender);
    int malformed = 0;
    for (const std::string& logged : host.logLines.lines())
        malformed += logged.find("dropped (malformed)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, malformed); // 43's
}

// A flood of chat lines: beyond what the chat pane shows of a sender, lines are dropped
// before they are decoded or queued; another sender's line still comes through.
TEST(ListenerTest, AChatFloodIsDecodedOnlyAsFarAsThePaneShowsIt) {
    RecordingListenerHost host;
    ViewerEventListener viewer(host);
    const QByteArray line = moduleSample(ModuleSubtype::CHAT_LINE);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5000; ++i)
        viewer.onModuleMessage(42, ModuleSubtype::CHAT_LINE, line.constData(), static_cast<int>(line.size()));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    viewer.onModuleMessage(43, ModuleSubtype::CHAT_LINE, line.constData(), static_cast<int>(line.size()));
    const size_t shown = ChatLineMessage::ShownLines * (1 + ms.count() / ChatLineMessage::ShownIntervalMs + 1);
    EXPECT_LE(host.events.size(), shown + 1) << ms.count() << " ms";
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(43, host.events.back()->sender);
}

// A newcomer's join: the presenter's colour, status, name and settings, then the largest
// logo the presenter makes, all waiting in the controller's real queue at once: the logo is
// among what the queue hands on, whole.
TEST(ListenerTest, TheJoinBurstWithTheLargestLogoPassesTheQueue) {
    class QueueHost : public RecordingListenerHost {
    public:
        explicit QueueHost(ControllerEventQueue& queue) : m_queue(queue) {}
        void post(std::unique_ptr<ControllerEvent> event) override { m_queue.post(std::move(event)); }
        bool admits(int sender, int64_t bytes) override { return m_queue.admit(sender, bytes); }

    private:
        ControllerEventQueue& m_queue;
    };
    TempHome home;
    QImage picture(3000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(home / "logo.png", "PNG"));
    std::optional<CompanyLogoMessage> largest = ContentEventHandlers::readCompanyLogo(home / "logo.png");
    ASSERT_TRUE(largest);
    ASSERT_EQ(ContentEventHandlers::MaxLogoSide, largest->width);
    ASSERT_EQ(ContentEventHandlers::MaxLogoSide, largest->height);

    std::vector<int> handled;
    std::optional<CompanyLogoMessage> arrived;
    ControllerEventQueue queue([&](ControllerEvent& event) {
        handled.push_back(event.type);
        if (event.type == T::CompanyLogo)
            if (const CompanyLogoMessage* logo = event.payloadAs<CompanyLogoMessage>())
                arrived = *logo;
    });
    QueueHost host(queue);
    ViewerEventListener viewer(host);
    const int presenter = 5;
    for (int subtype : {int(ModuleSubtype::PARTICIPANT_COLOR), int(ModuleSubtype::STATUS_SIGN),
                        int(ModuleSubtype::SCREEN_NAME), int(ModuleSubtype::SESSION_SETTINGS)}) {
        const QByteArray sample = moduleSample(subtype);
        viewer.onModuleMessage(presenter, subtype, sample.constData(), static_cast<int>(sample.size()));
    }
    const QByteArray logo = largest->encode();
    viewer.onModuleMessage(presenter, ModuleSubtype::COMPANY_LOGO, logo.constData(), static_cast<int>(logo.size()));
    queue.drain();
    EXPECT_EQ(1, std::count(handled.begin(), handled.end(), T::CompanyLogo)) << handled.size() << " handled";
    ASSERT_TRUE(arrived);
    EXPECT_EQ(largest->width, arrived->width);
    EXPECT_EQ(largest->pixels, arrived->pixels);
}

TEST(ListenerTest, HostilePayloadsReachNoHandler) {
    RecordingListenerHost host;
    ProviderEventListener provider(host);
    ViewerEventListener viewer(host);
    for (const auto& [subtype, bad] : hostile) {
        SCOPED_TRACE(std::to_string(subtype) + " " + bad.toHex().toStdString());
        host.clear();
        provider.onModuleMessage(42, subtype, bad.constData(), static_cast<int>(bad.size()));
        viewer.onModuleMessage(42, subtype, bad.constData(), static_cast<int>(bad.size()));
        EXPECT_TRUE(host.types().empty());
    }
    // A null payload with a length, and a negative length.
    provider.onModuleMessage(42, ModuleSubtype::CHAT_LINE, nullptr, 12);
    viewer.onModuleMessage(42, ModuleSubtype::COMPANY_LOGO, "12345678", -5);
    EXPECT_TRUE(host.types().empty());
}

TEST(ListenerTest, ClipboardTextIsTakenOnlyFromThePeerThatHoldsRemoteControl) {
    RecordingListenerHost host;
    ProviderEventListener provider(host);
    ViewerEventListener viewer(host);
    QByteArray clip = HexTextPayload::encode("hello");
    provider.onModuleMessage(7, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    host.controller = 8;
    provider.onModuleMessage(7, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    host.controller = 7;
    provider.onModuleMessage(7, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    EXPECT_EQ(1u, host.clipboard.size());

    host.presenterParty = 3;
    viewer.onModuleMessage(3, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    host.grant = true;
    viewer.onModuleMessage(4, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    viewer.onModuleMessage(3, ModuleSubtype::CLIPBOARD, clip.constData(), static_cast<int>(clip.size()));
    EXPECT_EQ(2u, host.clipboard.size());
    EXPECT_EQ(clip.toStdString(), host.clipboard.back());
    EXPECT_TRUE(host.types().empty());
}

TEST(ListenerTest, APresenterAnswersTheGroupChatQuestionAtOnceAndAViewerNever) {
    RecordingListenerHost host;
    ProviderEventListener provider(host);
    ViewerEventListener viewer(host);
    provider.onModuleMessage(7, ModuleSubtype::GROUP_CHAT_STATE_ASKED, nullptr, 0);
    host.groupChat = false;
    provider.onModuleMessage(8, ModuleSubtype::GROUP_CHAT_STATE_ASKED, nullptr, 0);
    viewer.onModuleMessage(8, ModuleSubtype::GROUP_CHAT_STATE_ASKED, nullptr, 0);
    ASSERT_EQ(2u, host.sent.size());
    EXPECT_EQ(ModuleSubtype::GROUP_CHAT_ALLOWED, host.sent[0].subtype);
    EXPECT_EQ(7, host.sent[0].target);
    EXPECT_EQ(ModuleSubtype::GROUP_CHAT_NOT_ALLOWED, host.sent[1].subtype);
    EXPECT_EQ(8, host.sent[1].target);
    EXPECT_TRUE(host.types().empty());
}

TEST(ListenerTest, AWatchRequestCarriesItsPictureQualityToTheCheckedEventAndAMalformedOneStillPosts) {
    RecordingListenerHost host;
    ViewerEventListener viewer(host);
    QByteArray watch = moduleSample(ModuleSubtype::WATCH_REQUEST);
    host.quality = 2;
    viewer.onModuleMessage(3, ModuleSubtype::WATCH_REQUEST, watch.constData(), static_cast<int>(watch.size()));
    // Not taken on the session thread: only once the sender is checked.
    EXPECT_EQ(2, host.pictureQuality());
    viewer.onModuleMessage(3, ModuleSubtype::WATCH_AND_CONTROL_REQUEST, "<<<", 3);
    EXPECT_EQ((Types{T::WatchAnswer, T::WatchAnswer}), host.types());
    EXPECT_EQ(2, host.events[0]->a);
    EXPECT_EQ(3, host.events[0]->b);
    EXPECT_EQ(3, host.events[0]->sender);
    ASSERT_NE(nullptr, host.events[0]->payloadAs<WatchRequestMessage>());
    EXPECT_EQ(1, host.events[0]->payloadAs<WatchRequestMessage>()->screenColors);
    EXPECT_EQ(3, host.events[1]->a);
    ASSERT_NE(nullptr, host.events[1]->payloadAs<WatchRequestMessage>());
    EXPECT_EQ(std::nullopt, host.events[1]->payloadAs<WatchRequestMessage>()->screenColors);

    host.clear();
    QByteArray key = KeyCombinationMessage{4}.encode();
    viewer.onModuleMessage(3, ModuleSubtype::KEY_COMBINATION, key.constData(), static_cast<int>(key.size()));
    ASSERT_EQ(Types{T::RemoteKey}, host.types());
    EXPECT_EQ(4, host.events[0]->a);
}

VideoFrame testFrame(int width, int height) {
    VideoFrame frame;
    frame.setSize(width, height);
    for (int i = 0; i < width * height; ++i)
        frame.pixels.data[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u & 0xFFFFFFu);
    return frame;
}

TEST(ListenerTest, TheFrameFilterReducesColoursByPictureQualityAndSendsAFullFrameAfterAChange) {
    RecordingListenerHost host;
    ProviderEventListener listener(host);
    using Reduce = void (*)(uint32_t*, int, int);
    const std::map<int, Reduce> reductions = {
        {0, toGray16}, {1, reduceColorDepth3}, {2, reduceColorDepth4}, {3, reduceColorDepth5}, {4, nullptr}};
    Array<Rect> rectangles;
    for (const auto& [quality, reduce] : reductions) {
        SCOPED_TRACE(quality);
        host.quality = quality;
        VideoFrame frame = testFrame(37, 21);
        VideoFrame expected = testFrame(37, 21);
        if (reduce)
            reduce(expected.pixels.data, 37, 21);
        rectangles.add(Rect{5, 5, 6, 6}); // left from before: emptied first
        listener.onFilterScreen(&frame, &rectangles);
        EXPECT_EQ(0, std::memcmp(expected.pixels.data, frame.pixels.data, 37 * 21 * 4));
        ASSERT_EQ(1, rectangles.count);
        EXPECT_EQ((Rect{0, 0, 36, 20}), rectangles[0]);

        // The same picture quality again: nothing more to send.
        VideoFrame again = testFrame(37, 21);
        listener.onFilterScreen(&again, &rectangles);
        EXPECT_EQ(0, rectangles.count);
    }

    // An empty frame is left alone.
    VideoFrame empty;
    rectangles.add(Rect{0, 0, 1, 1});
    listener.onFilterScreen(&empty, &rectangles);
    EXPECT_EQ(0, rectangles.count);
}

TEST(ListenerTest, TheWhiteboardLayerIsBlendedOverTheFrame) {
    RecordingListenerHost host;
    host.quality = 9; // no reduction
    ProviderEventListener listener(host);
    QImage layer(8, 8, QImage::Format_ARGB32);
    layer.fill(QColor(255, 0, 0));
    host.whiteboard = layer;
    host.whiteboardArea = QRect(0, 0, 8, 8);
    VideoFrame frame;
    frame.setSize(8, 8);
    frame.fill(0xFF0000FFu);
    Array<Rect> rectangles;
    listener.onFilterScreen(&frame, &rectangles);
    uint32_t pixel = frame.pixels.data[27];
    EXPECT_GT((pixel >> 16) & 0xFF, 200u); // mostly red
    EXPECT_GT(pixel & 0xFF, 20u);          // some blue left
    EXPECT_LT(pixel & 0xFF, 60u);

    // Where the grab already holds the surface the drawing is in the frame once: no second
    // blend.
    host.inGrab = true;
    frame.fill(0xFF0000FFu);
    listener.onFilterScreen(&frame, &rectangles);
    EXPECT_EQ(frame.pixels.data[27], 0xFF0000FFu);
}

TEST(ListenerTest, TheWhiteboardIsPublishedAtMostOncePerTakenFrame) {
    WhiteboardImage store;
    int published = 0;
    QImage drawing(4, 4, QImage::Format_ARGB32);
    drawing.fill(Qt::red);
    auto publish = [&] {
        ++published;
        store.set(drawing);
    };
    // Nothing set yet: the first change goes out at once.
    store.whenTaken(publish);
    EXPECT_EQ(published, 1);
    // Until a frame takes it, later changes wait; the last waiting one wins.
    int replaced = 0;
    store.whenTaken([&] { ++replaced; });
    store.whenTaken(publish);
    store.whenTaken(publish);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(store.take().size(), QSize(4, 4));
    // The waiting publisher runs on the store's thread, once.
    QCoreApplication::processEvents();
    EXPECT_EQ(published, 2);
    EXPECT_EQ(replaced, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(published, 2);
    // Taken again: the next change goes out at once.
    store.take();
    QCoreApplication::processEvents();
    store.whenTaken(publish);
    EXPECT_EQ(published, 3);
}

} // namespace
} // namespace velmio::test
