// Control codes and routed messages: every layout built and parsed back, exact bytes where
// the layout is fixed, and malformed messages refused without reading past their end.

#include "tests/support/SessionTestSupport.h"

#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velmio;
using namespace velmio::test;
using namespace std::string_literals;

namespace {

std::string bytesOf(const std::unique_ptr<SessionMessage>& m) { return toString(m->data); }

// An exact-size heap copy, so that reading one byte too far is an ASan error.
struct Exact {
    explicit Exact(const std::string& s) : bytes(s.begin(), s.end()) {}
    const char* data() const { return bytes.empty() ? nullptr : bytes.data(); }
    int size() const { return int(bytes.size()); }
    std::vector<char> bytes;
};

TEST(ControlMessage, CodeOnlyAndIdMessages) {
    for (int code : {3, 6, 7, 8, 9, 10, 23, 28, 30, 31, 74, 75, 78}) {
        auto m = ControlMessage::make(code);
        EXPECT_EQ(std::string(1, char(code)), bytesOf(m));
    }
    for (int code : {22, 26, 27, 32, 67, 76}) {
        auto m = ControlMessage::makeWithId(code, 4711);
        EXPECT_EQ(std::string(1, char(code)) + "4711\0"s, bytesOf(m));
        Exact e(bytesOf(m));
        EXPECT_EQ(4711, ControlMessage::parseId(e.data(), e.size()));
    }
    EXPECT_EQ("\x4d"s, bytesOf(ControlMessage::makePresenterRoleTaken(false)));
    EXPECT_EQ("\x4d\x01"s, bytesOf(ControlMessage::makePresenterRoleTaken(true)));
}

TEST(ControlMessage, PingsAreAnsweredWithTheirPayloadUnderTheAnswerCode) {
    auto ping = ControlMessage::makePing(ControlCode::REQ_CONTROL_PING, "20240102030405");
    EXPECT_EQ("\x01"
              "20240102030405\0"s,
              bytesOf(ping));
    auto pong = ControlMessage::makePong(ping->data.data, ping->data.count);
    ASSERT_NE(nullptr, pong);
    EXPECT_EQ("\x02"
              "20240102030405\0"s,
              bytesOf(pong));
    EXPECT_EQ(String("20240102030405"), *ControlMessage::parsePing(pong->data.data, pong->data.count));

    auto screenPing = ControlMessage::makePingNow(ScreenCode::REQ_SCREEN_PING);
    auto text = ControlMessage::parsePing(screenPing->data.data, screenPing->data.count);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(14, text->length());
    auto screenPong = ControlMessage::makePong(screenPing->data.data, screenPing->data.count);
    EXPECT_EQ(ScreenCode::RESP_SCREEN_PONG, screenPong->code());

    auto notPing = ControlMessage::make(ControlCode::REQ_LOCK_SESSION);
    EXPECT_EQ(nullptr, ControlMessage::makePong(notPing->data.data, notPing->data.count));
    EXPECT_EQ(nullptr, ControlMessage::makePong(nullptr, 0));
}

TEST(ControlMessage, ParticipantNoticesCarryFlagsIdNameAndFeatures) {
    const QString name = QString::fromUtf8("Zoë ✓");
    const String features("<xml can_presenter=\"yes\" can_chat=\"no\"/>");
    for (int code : {60, 61, 62, 63}) {
        for (int flags : {0x00, 0x80, 0xFF}) {
            SCOPED_TRACE(code * 1000 + flags);
            auto m = ControlMessage::makeParticipantNotice(code, flags, 12, name, features);
            bool withFeatures = code == 60 || code == 63;
            std::string expected = std::string(1, char(code)) + char(flags) + "12\0"s + "005A006F00EB00202713\0"s;
            if (withFeatures)
                expected += std::string(features.c_str()) + "\0"s;
            EXPECT_EQ(expected, bytesOf(m));
            Exact e(bytesOf(m));
            auto notice = ControlMessage::parseParticipantNotice(e.data(), e.size());
            ASSERT_TRUE(notice.has_value());
            EXPECT_EQ(code, notice->code);
            EXPECT_EQ(12, notice->id);
            EXPECT_EQ(name, notice->name);
            EXPECT_EQ(flags >= 0x80, notice->flag());
            EXPECT_EQ(withFeatures ? features : String(), notice->features);
        }
    }
}

TEST(ControlMessage, RoleInfoAndSessionTime) {
    for (int code : {64, 65}) {
        auto m = ControlMessage::makeRoleInfo(code, 0x01, 9);
        EXPECT_EQ(std::string(1, char(code)) + "\x01"
                                               "9\0"s,
                  bytesOf(m));
        auto info = ControlMessage::parseRoleInfo(m->data.data, m->data.count);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(code, info->code);
        EXPECT_EQ(9, info->id);
        EXPECT_TRUE(info->flag);
        auto off = ControlMessage::makeRoleInfo(code, 0x80, 3); // only bit 0 counts
        EXPECT_FALSE(ControlMessage::parseRoleInfo(off->data.data, off->data.count)->flag);
    }
    struct {
        int flags, kind;
    } kinds[] = {{0x03, 2}, {0x02, 2}, {0x01, 1}, {0x00, 0}, {0x81, 1}};
    for (auto k : kinds) {
        auto m = ControlMessage::makeSessionTime(k.flags, 300);
        EXPECT_EQ("\x44"s + char(k.flags) + "300\0"s, bytesOf(m));
        auto time = ControlMessage::parseSessionTime(m->data.data, m->data.count);
        ASSERT_TRUE(time.has_value());
        EXPECT_EQ(k.kind, time->kind) << k.flags;
        EXPECT_EQ(300, time->value);
    }
}

TEST(RoutedMessage, BuiltLayoutAndParsedBack) {
    auto m = RoutedMessage::build(200, 17, 5, "=hi\0there", 9);
    EXPECT_EQ("\x28\xC8"
              "17\0"
              "5\0"
              "\0"
              "=hi\0there"s,
              bytesOf(m));
    Exact e(bytesOf(m));
    auto routed = RoutedMessage::parse(e.data(), e.size());
    ASSERT_TRUE(routed.has_value());
    EXPECT_EQ(200, routed->subtype);
    EXPECT_EQ(17, routed->senderId);
    ASSERT_EQ(1, routed->targets.count);
    EXPECT_EQ(5, routed->targets[0]);
    EXPECT_EQ(9, routed->payloadLength);
    EXPECT_EQ(e.data() + 8, routed->payload);
    EXPECT_EQ("=hi\0there"s, std::string(routed->payload, 9));

    auto empty = RoutedMessage::build(RoutedSubtype::BECOME_PRESENTER_CANCEL, 1, 2, nullptr, 5);
    EXPECT_EQ("\x28\xE3"
              "1\0"
              "2\0"
              "\0"s,
              bytesOf(empty));
    auto parsed = RoutedMessage::parse(empty->data.data, empty->data.count);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(0, parsed->payloadLength);
    EXPECT_EQ(nullptr, parsed->payload);
}

TEST(RoutedMessage, ReaderSkipsEveryTargetUpToTheEmptyText) {
    Array<int> targets;
    targets.add(5);
    targets.add(6);
    auto m = RoutedMessage::build(RoutedSubtype::CURSOR_SHAPE, 3, targets, "\0\0payload", 9);
    EXPECT_EQ("\x28\xE1"
              "3\0"
              "5\0"
              "6\0"
              "\0"
              "\0\0payload"s,
              bytesOf(m));
    auto routed = RoutedMessage::parse(m->data.data, m->data.count);
    ASSERT_TRUE(routed.has_value());
    EXPECT_EQ(2, routed->targets.count);
    EXPECT_EQ(6, routed->targets[1]);
    EXPECT_EQ("\0\0payload"s, std::string(routed->payload, size_t(routed->payloadLength)));
}

TEST(ControlMessage, MalformedMessagesAreRefusedWithoutReadingPastTheirEnd) {
    using Parser = std::function<bool(const char*, int)>;
    Parser notice = [](const char* d, int n) { return ControlMessage::parseParticipantNotice(d, n).has_value(); };
    Parser role = [](const char* d, int n) { return ControlMessage::parseRoleInfo(d, n).has_value(); };
    Parser time = [](const char* d, int n) { return ControlMessage::parseSessionTime(d, n).has_value(); };
    Parser id = [](const char* d, int n) { return ControlMessage::parseId(d, n).has_value(); };
    Parser ping = [](const char* d, int n) { return ControlMessage::parsePing(d, n).has_value(); };
    Parser routed = [](const char* d, int n) { return RoutedMessage::parse(d, n).has_value(); };
    struct Case {
        const char* what;
        std::string bytes;
        Parser parser;
    } cases[] = {
        {"empty notice", "", notice},
        {"notice without flags", "\x3c"s, notice},
        {"notice without id", "\x3c\x80"s, notice},
        {"notice id without NUL",
         "\x3c\x80"
         "12"s,
         notice},
        {"notice without name",
         "\x3c\x80"
         "12\0"s,
         notice},
        {"joined without features",
         "\x3c\x80"
         "12\0"
         "0041\0"s,
         notice},
        {"joined features without NUL",
         "\x3c\x80"
         "12\0"
         "0041\0"
         "<xml/>"s,
         notice},
        {"left name without NUL",
         "\x3d\x00"
         "12\0"
         "0041"s,
         notice},
        {"wrong code for a notice",
         "\x40\x00"
         "12\0"
         "0041\0"s,
         notice},
        {"role info without flags", "\x40"s, role},
        {"role info id without NUL",
         "\x41\x01"
         "7"s,
         role},
        {"role info wrong code",
         "\x3c\x01"
         "7\0"s,
         role},
        {"session time without value", "\x44\x01"s, time},
        {"session time value without NUL",
         "\x44\x01"
         "300"s,
         time},
        {"session time wrong code",
         "\x45\x01"
         "300\0"s,
         time},
        {"id message without id", "\x20"s, id},
        {"id without NUL",
         "\x20"
         "42"s,
         id},
        {"null message", "", id},
        {"ping without NUL",
         "\x01"
         "2024"s,
         ping},
        {"ping of another code",
         "\x05"
         "2024\0"s,
         ping},
        {"routed: code only", "\x28"s, routed},
        {"routed: no sender", "\x28\xC8"s, routed},
        {"routed: sender without NUL",
         "\x28\xC8"
         "17"s,
         routed},
        {"routed: no target list end",
         "\x28\xC8"
         "17\0"s,
         routed},
        {"routed: target without NUL",
         "\x28\xC8"
         "17\0"
         "5"s,
         routed},
        {"routed: targets without the empty text",
         "\x28\xC8"
         "17\0"
         "5\0"
         "6\0"s,
         routed},
        {"routed: wrong code",
         "\x29\xC8"
         "17\0"
         "5\0"
         "\0"s,
         routed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exact e(c.bytes);
        EXPECT_FALSE(c.parser(e.data(), e.size()));
    }
    // Truncating a valid message anywhere never yields a result that reads past the end.
    auto full = RoutedMessage::build(7, 1, 2, "xyz", 3);
    std::string bytes = bytesOf(full);
    for (size_t cut = 0; cut < 7; ++cut) {
        Exact e(bytes.substr(0, cut));
        EXPECT_FALSE(routed(e.data(), e.size())) << cut;
    }
}

} // namespace
