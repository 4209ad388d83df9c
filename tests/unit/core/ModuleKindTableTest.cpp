// The table of module message kinds: every row round-trips through its codec and becomes its
// event, who may send each kind and which role handles it, and a kind the table does not name
// refused from anyone in both roles.

#include "tests/support/ModuleSamples.h"
#include "tests/support/RecordingListenerHost.h"

#include "app/core/events/ControllerEventType.h"
#include "app/core/listeners/ProviderEventListener.h"
#include "app/core/listeners/ViewerEventListener.h"
#include "app/core/messages/ControllerEventTable.h"
#include "app/core/messages/ModuleEventCheck.h"
#include "app/core/messages/ModuleEventFactory.h"
#include "app/core/messages/ModuleKindTable.h"
#include "app/core/messages/ModulePayloadCodec.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModulePayload.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/PushedUrl.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/WatchRequestMessage.h"

#include <gtest/gtest.h>

#include <set>

namespace velmio::test {
namespace {

using M = ModuleSubtype;

TEST(ModuleKindTableTest, EveryRowRoundTripsThroughItsCodecAndBecomesItsEvent) {
    std::set<int> codes;
    for (const ModuleKindTable::Row& kind : ModuleKindTable::rows()) {
        SCOPED_TRACE(kind.code);
        EXPECT_TRUE(codes.insert(kind.code).second) << "one row per code";
        ASSERT_NE(nullptr, kind.codec);
        const QByteArray sample = moduleSample(kind.code);
        // Decoded and encoded again, the payload is the same to the byte.
        std::optional<QByteArray> again = kind.codec->reencoded(sample.constData(), static_cast<int>(sample.size()));
        ASSERT_TRUE(again);
        EXPECT_EQ(sample.toHex().toStdString(), again->toHex().toStdString());

        std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(42, kind.code, sample.constData(),
                                                                          static_cast<int>(sample.size()));
        if (kind.event == 0) {
            // Taken at once by the role's listener, or by no role at all.
            EXPECT_EQ(nullptr, event);
            EXPECT_TRUE(kind.atOnce != ModuleKindTable::AtOnce::No || kind.roles == ModuleKindTable::NoRole);
            continue;
        }
        EXPECT_EQ(ModuleKindTable::AtOnce::No, kind.atOnce);
        ASSERT_NE(nullptr, event);
        EXPECT_EQ(kind.event, event->type);
        EXPECT_EQ(kind.code, event->kind);
        EXPECT_EQ(42, event->sender);
        EXPECT_EQ(sample.size(), event->bytes);
        EXPECT_NE(nullptr, event->payload) << "the decoded value travels with the event";
        // The event goes to the family the row names, which every row of that event names.
        EXPECT_NE(ControllerEventTable::NoFamily, kind.family);
        EXPECT_EQ(kind.family, ControllerEventTable::familyOf(kind.event));
        EXPECT_EQ(kind.family, ModuleKindTable::familyOfEvent(kind.event));
    }
    // The controller's own entries name no event a module message becomes.
    for (const ControllerEventTable::Entry* entry = ControllerEventTable::begin(); entry != ControllerEventTable::end();
         ++entry)
        EXPECT_EQ(ControllerEventTable::NoFamily, ModuleKindTable::familyOfEvent(entry->type)) << entry->type;

    // What a and b carry where the table says.
    const QByteArray key = moduleSample(M::KEY_COMBINATION);
    auto keyEvent = ModuleEventFactory::make(5, M::KEY_COMBINATION, key.constData(), static_cast<int>(key.size()));
    EXPECT_EQ(KeyCombinationMessage::AltF4, keyEvent->a);
    EXPECT_EQ(4, keyEvent->b);
    auto request = ModuleEventFactory::make(5, M::REMOTE_CONTROL_REQUESTED, nullptr, 0);
    EXPECT_EQ(5, request->a);
    const QByteArray watch = moduleSample(M::WATCH_AND_CONTROL_REQUEST);
    auto watchEvent = ModuleEventFactory::make(5, M::WATCH_AND_CONTROL_REQUEST, watch.constData(),
                                               static_cast<int>(watch.size()));
    EXPECT_EQ(M::WATCH_AND_CONTROL_REQUEST, watchEvent->a);
    EXPECT_EQ(5, watchEvent->b);
    EXPECT_EQ(1, watchEvent->payloadAs<WatchRequestMessage>()->screenColors);
}

// Every code the table does not name, from the presenter, the organizer, the viewer holding
// control and anybody else, to either role's listener, with a payload it would take: no
// event, no answer, nothing for the clipboard; nor does a record naming it pass the dispatch.
// Each kind's largest payload holds the longest of it this client sends (a line, a name, an
// address of their longest, with the longest prefix and numbers), and every kind's sample;
// a chat line that inflates to 32 MiB does not fit, and a kind the table does not name holds
// nothing.
TEST(ModuleKindTableTest, EachKindsLargestPayloadHoldsTheLongestItCarries) {
    const QString longestName(ScreenNameMessage::MaxNameLength, QChar(0x4E2D));
    ChatLineMessage line;
    line.colorName = QStringLiteral("#12ab34");
    line.prefix = ChatLineMessage::prefixOf(longestName, longestName);
    line.text = QString(ChatLineMessage::MaxTextLength, QChar(0x4E2D));
    const ScreenNameMessage name{2147483647, true, longestName};
    const struct {
        int code;
        QByteArray payload;
    } longest[] = {
        {M::CHAT_LINE, line.encode()},
        {M::SCREEN_NAME, name.encode()},
        {M::URL_PUSH, HexTextPayload::encode(QString(PushedUrl::MaxLength, QLatin1Char('a')))},
    };
    for (const auto& c : longest) {
        SCOPED_TRACE(c.code);
        EXPECT_LE(c.payload.size(), ModuleKindTable::maxPayload(c.code));
    }
    for (const ModuleKindTable::Row& kind : ModuleKindTable::rows()) {
        SCOPED_TRACE(kind.code);
        EXPECT_LE(moduleSample(kind.code).size(), kind.maxPayload);
        EXPECT_EQ(kind.maxPayload, ModuleKindTable::maxPayload(kind.code));
    }
    EXPECT_LT(ModuleKindTable::maxPayload(M::CHAT_LINE), 16 * 1024);
    EXPECT_EQ(ModulePayload::MaxLength, ModuleKindTable::maxPayload(M::COMPANY_LOGO));
    EXPECT_EQ(0, ModuleKindTable::maxPayload(200));
}

TEST(ModuleKindTableTest, AKindTheTableDoesNotNameIsRefusedFromAnyoneInBothRoles) {
    RecordingListenerHost host;
    host.presenterParty = 1;
    host.controller = 3;
    host.grant = true;
    ProviderEventListener presenter(host);
    ViewerEventListener viewer(host);
    const QByteArray payloads[] = {QByteArray(), moduleSample(M::CHAT_LINE), moduleSample(M::CLIPBOARD),
                                   moduleSample(M::SESSION_SETTINGS)};
    int unlisted = 0;
    for (int code = 0; code < 256; ++code) {
        if (ModuleKindTable::find(code))
            continue;
        ++unlisted;
        for (int sender : {1, 2, 3, 9}) {
            for (const QByteArray& payload : payloads) {
                const int length = static_cast<int>(payload.size());
                presenter.onModuleMessage(sender, code, payload.constData(), length);
                viewer.onModuleMessage(sender, code, payload.constData(), length);
                EXPECT_EQ(nullptr, ModuleEventFactory::make(sender, code, payload.constData(), length)) << code;
            }
            for (bool asPresenter : {true, false}) {
                ModuleSenderPolicy::Roles roles{7, 1, 2, 3, asPresenter, 9, 9, 9, true};
                EXPECT_FALSE(ModuleKindTable::accepts(code, sender, roles, sender, true)) << code;
                // A record that names the kind is refused at the dispatch too (a record's
                // kind 0 says it was made of no module message).
                ControllerEvent record(EventType::ChatLine, 0, 0, sender);
                record.kind = code;
                if (code != 0) {
                    EXPECT_FALSE(ModuleEventCheck::accepts(record, [&] { return roles; })) << code;
                }
            }
        }
    }
    EXPECT_GT(unlisted, 200);
    EXPECT_TRUE(host.types().empty());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.clipboard.empty());

    // The same listeners do take a listed kind.
    const QByteArray line = moduleSample(M::CHAT_LINE);
    viewer.onModuleMessage(9, M::CHAT_LINE, line.constData(), static_cast<int>(line.size()));
    EXPECT_EQ(std::vector<int>{EventType::ChatLine}, host.types());
}

} // namespace
} // namespace velmio::test
