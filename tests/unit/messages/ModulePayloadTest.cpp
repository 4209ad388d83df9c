#include "app/core/messages/ModuleKindTable.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace velmio;

namespace {

// The payload in a buffer of exactly its size, so that a read past its end is caught.
struct Exact {
    explicit Exact(const QByteArray& bytes) : data(bytes.begin(), bytes.end()) {}
    const char* ptr() const { return data.empty() ? nullptr : data.data(); }
    int size() const { return static_cast<int>(data.size()); }
    std::vector<char> data;
};

template <typename Message>
std::optional<Message> decoded(const QByteArray& bytes) {
    Exact exact(bytes);
    return Message::decode(exact.ptr(), exact.size());
}

QByteArray be32(std::initializer_list<uint32_t> values) {
    QByteArray out;
    for (uint32_t v : values) {
        out.append(static_cast<char>(v >> 24));
        out.append(static_cast<char>(v >> 16));
        out.append(static_cast<char>(v >> 8));
        out.append(static_cast<char>(v));
    }
    return out;
}

QByteArray wide(const QString& text) { return WideText::encode(text); }

} // namespace

TEST(ModulePayloads, EveryEncodingDecodesBack) {
    const QString text = QStringLiteral("Grüße 😀, [x]; done");
    Exact w(wide(text));
    EXPECT_EQ(w.size(), 2 * text.size() + 2);
    EXPECT_EQ(*WideText::decode(w.ptr(), w.size()), text);
    Exact hex(HexTextPayload::encode(text));
    EXPECT_EQ(*HexTextPayload::decode(hex.ptr(), hex.size()), text);

    ChatLineMessage chat{QStringLiteral("#1a2b3c"), QStringLiteral("[12:00] ann@[room]: "), QStringLiteral("hi ] @ [")};
    auto chatBack = decoded<ChatLineMessage>(chat.encode());
    ASSERT_TRUE(chatBack);
    EXPECT_EQ(chatBack->colorName, chat.colorName);
    EXPECT_EQ(chatBack->prefix, chat.prefix);
    EXPECT_EQ(chatBack->text, chat.text);

    StatusSignMessage status{17, 3, true};
    EXPECT_EQ(WideText::decode(status.encode().constData(), static_cast<int>(status.encode().size())),
              QStringLiteral("17;3;1"));
    auto statusBack = decoded<StatusSignMessage>(status.encode());
    ASSERT_TRUE(statusBack);
    EXPECT_EQ(statusBack->participantId, 17);
    EXPECT_EQ(statusBack->status, 3);
    EXPECT_TRUE(statusBack->notify);

    auto nameBack = decoded<ScreenNameMessage>(ScreenNameMessage{5, true, QStringLiteral("Zoë")}.encode());
    ASSERT_TRUE(nameBack);
    EXPECT_EQ(nameBack->participantId, 5);
    EXPECT_TRUE(nameBack->notify);
    EXPECT_EQ(nameBack->name, QStringLiteral("Zoë"));

    RemoteControlStateMessage rc;
    rc.viewerId = 9;
    rc.started = true;
    EXPECT_EQ(*WideText::decode(rc.encode().constData(), static_cast<int>(rc.encode().size())),
              QStringLiteral("9;start;w"));
    auto rcBack = decoded<RemoteControlStateMessage>(rc.encode());
    ASSERT_TRUE(rcBack);
    EXPECT_EQ(rcBack->viewerId, 9);
    EXPECT_TRUE(rcBack->started);
    EXPECT_EQ(rcBack->systemCode, QStringLiteral("w"));

    EXPECT_EQ(KeyCombinationMessage{KeyCombinationMessage::AltF4}.encode(), be32({4}));
    EXPECT_EQ(decoded<KeyCombinationMessage>(be32({3}))->code, KeyCombinationMessage::CtrlShiftEsc);

    ParticipantColorMessage colour{12, QColor(10, 20, 30, 40)};
    EXPECT_EQ(colour.encode(), be32({12, 10, 20, 30, 40}));
    auto colourBack = decoded<ParticipantColorMessage>(colour.encode());
    ASSERT_TRUE(colourBack);
    EXPECT_EQ(colourBack->participantId, 12);
    EXPECT_EQ(colourBack->color, QColor(10, 20, 30, 40));

    CompanyLogoMessage logo{2, 1, {0xFF112233u, 0x80445566u}};
    QByteArray logoBytes = logo.encode();
    EXPECT_EQ(logoBytes, be32({2, 1}) + QByteArray("\x33\x22\x11\xFF\x66\x55\x44\x80", 8));
    auto logoBack = decoded<CompanyLogoMessage>(logoBytes);
    ASSERT_TRUE(logoBack);
    EXPECT_EQ(logoBack->pixels, logo.pixels);

    XmlNode request("xml");
    request.addChild("screen_colors", "16");
    XmlNode requestBack;
    Exact xml(XmlPayload::encode(request));
    ASSERT_TRUE(XmlPayload::decode(xml.ptr(), xml.size(), requestBack));
    EXPECT_EQ(XmlPayload::screenColors(requestBack), 16);
}

TEST(ModulePayloads, EveryWhiteboardShapeDecodesBack) {
    std::vector<WhiteboardShapeMessage> shapes;
    for (int type : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        WhiteboardShapeMessage s;
        s.type = type;
        s.x1 = -5, s.y1 = 6, s.x2 = 700, s.y2 = 800, s.penWidth = 3, s.color = QColor(1, 2, 3, 255);
        shapes.push_back(s);
    }
    WhiteboardShapeMessage freeHand;
    freeHand.type = WhiteboardShapeMessage::FreeHand;
    freeHand.points = {{1, 2}, {3, 4}, {-5, 6}};
    freeHand.penWidth = 9;
    freeHand.color = QColor(0, 0, 0, 0);
    shapes.push_back(freeHand);
    for (int type : {11, 16}) {
        WhiteboardShapeMessage pointer;
        pointer.type = type;
        pointer.x1 = 100, pointer.y1 = 200, pointer.participantId = 33;
        shapes.push_back(pointer);
    }
    WhiteboardShapeMessage erase;
    erase.type = WhiteboardShapeMessage::EraseAll;
    shapes.push_back(erase);
    WhiteboardShapeMessage text;
    text.type = WhiteboardShapeMessage::ViewerText;
    text.x1 = 10, text.y1 = 20, text.width = 2, text.height = 2, text.color = QColor(255, 0, 0, 255);
    text.pixels = {1, 2, 3, 4};
    shapes.push_back(text);

    const std::vector<int> sizes = {40, 40, 40, 40, 40, 40, 40, 40, 40, 28 + 8 * 3, 16, 16, 4, 36 + 16};
    for (size_t i = 0; i < shapes.size(); ++i) {
        const WhiteboardShapeMessage& s = shapes[i];
        QByteArray bytes = s.encode();
        EXPECT_EQ(bytes.size(), sizes[i]) << "type " << s.type;
        auto back = decoded<WhiteboardShapeMessage>(bytes);
        ASSERT_TRUE(back) << "type " << s.type;
        EXPECT_EQ(back->encode(), bytes) << "type " << s.type;
        EXPECT_EQ(back->points, s.points);
        EXPECT_EQ(back->pixels, s.pixels);
        // One byte short of the layout is dropped.
        EXPECT_FALSE(decoded<WhiteboardShapeMessage>(bytes.left(bytes.size() - 1))) << "type " << s.type;
    }
}

TEST(ModulePayloads, HostilePayloadsAreDroppedOrClipped) {
    // Chat: a prefix length beyond the text is cut at its end.
    auto longPrefix = decoded<ChatLineMessage>(wide(QStringLiteral("#000000999[ann] hi")));
    ASSERT_TRUE(longPrefix);
    EXPECT_EQ(longPrefix->prefix, QStringLiteral("[ann] hi"));
    EXPECT_TRUE(longPrefix->text.isEmpty());
    auto badNumber = decoded<ChatLineMessage>(wide(QStringLiteral("#000000x[ann] hi")));
    ASSERT_TRUE(badNumber);
    EXPECT_EQ(badNumber->text, QStringLiteral("[ann] hi"));
    EXPECT_FALSE(decoded<ChatLineMessage>(wide(QStringLiteral("#0000005no bracket"))));
    EXPECT_FALSE(decoded<ChatLineMessage>(wide(QStringLiteral("#00"))));
    // An odd length: the last byte is not half a character.
    QByteArray odd = wide(QStringLiteral("#1122333[x]ab")).left(2 * 13 + 1);
    auto oddLine = decoded<ChatLineMessage>(odd);
    ASSERT_TRUE(oddLine);
    EXPECT_EQ(oddLine->text, QStringLiteral("ab"));
    // No terminator: read to the end of the payload.
    Exact unterminated(wide(QStringLiteral("1;2;1")).chopped(2));
    EXPECT_EQ(StatusSignMessage::decode(unterminated.ptr(), unterminated.size())->status, 2);

    // 'B' with commas in the name arrives whole; too few fields are dropped.
    EXPECT_EQ(decoded<ScreenNameMessage>(wide(QStringLiteral("4,0,Smith, John, <b>x</b>")))->name,
              QStringLiteral("Smith, John, <b>x</b>"));
    EXPECT_FALSE(decoded<ScreenNameMessage>(wide(QStringLiteral("4,0"))));
    // A name is kept no longer than a typed one (25 characters), never cut inside a
    // surrogate pair.
    EXPECT_EQ(decoded<ScreenNameMessage>(wide(QStringLiteral("4,0,") + QString(4096, QLatin1Char('w'))))->name,
              QString(25, QLatin1Char('w')));
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two UTF-16 units
    EXPECT_EQ(decoded<ScreenNameMessage>(wide(QStringLiteral("4,0,") + QString(24, 'a') + clef))->name,
              QString(24, 'a'));
    EXPECT_EQ(decoded<StatusSignMessage>(wide(QStringLiteral("x;y;1")))->participantId, 0);
    EXPECT_FALSE(decoded<StatusSignMessage>(wide(QStringLiteral("no separators"))));

    // 'K' of 19 bytes, or with a component above 255.
    EXPECT_FALSE(decoded<ParticipantColorMessage>(be32({1, 2, 3, 4, 5}).left(19)));
    EXPECT_FALSE(decoded<ParticipantColorMessage>(be32({1, 2, 3, 256, 5})));
    // 'F' of 3 bytes, or an unknown code.
    EXPECT_FALSE(decoded<KeyCombinationMessage>(QByteArray("\0\0\0", 3)));
    EXPECT_FALSE(decoded<KeyCombinationMessage>(be32({5})));

    // 'L': w x h x 4 past 2^32 wraps to 0 in 32 bits; it must not pass as an empty logo.
    EXPECT_FALSE(decoded<CompanyLogoMessage>(be32({0x10000, 0x10000}) + QByteArray(16, 'x')));
    EXPECT_FALSE(decoded<CompanyLogoMessage>(be32({0x40000000, 4})));
    EXPECT_FALSE(decoded<CompanyLogoMessage>(be32({2, 2}) + QByteArray(15, 'x')));
    EXPECT_FALSE(decoded<CompanyLogoMessage>(QByteArray(7, '\0')));
    auto empty = decoded<CompanyLogoMessage>(be32({0, 0}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width, 0);
    EXPECT_TRUE(empty->pixels.empty());

    // 'I': a point count whose 8n wraps, an image whose size wraps, unknown and unsent types.
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({2, 0x20000000, 1, 1, 1, 1, 1})));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({2, 0xFFFFFFFF}) + QByteArray(64, '\0')));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({15, 0, 0, 0x8000, 0x8000, 1, 1, 1, 1}) + QByteArray(64, '\0')));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({15, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1, 1, 1})));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({12})));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(be32({14, 0, 0, 0})));
    // Colour components outside 0-255 are clamped, not refused.
    auto clamped = decoded<WhiteboardShapeMessage>(be32({1, 0, 0, 0, 0, 1, 300, 0, 0xFFFFFFFF, 0}));
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->color, QColor(255, 0, 0, 0));
    EXPECT_FALSE(decoded<WhiteboardShapeMessage>(QByteArray()));

    // Oversized or negative lengths are refused before anything is read.
    EXPECT_FALSE(WideText::decode("x", -1));
    EXPECT_FALSE(CompanyLogoMessage::decode("x", 64 * 1024 * 1024));
    XmlNode node;
    EXPECT_FALSE(XmlPayload::decode("", 0, node));
    EXPECT_EQ(XmlPayload::screenColors(node), std::nullopt);
}

TEST(ModulePayloads, EachRoleHandlesItsSubtypesOnly) {
    for (int subtype = 0; subtype < 224; ++subtype) {
        bool presenter = subtype == 5 || subtype == 6 || subtype == 7 || subtype == 20 || subtype == 21 ||
                         subtype == 22 || subtype == 61 || (subtype >= 64 && subtype <= 70) || subtype == 73 ||
                         subtype == 75 || subtype == 79;
        bool viewer = subtype == 1 || subtype == 2 || subtype == 3 || subtype == 20 || subtype == 21 || subtype == 22 ||
                      (subtype >= 60 && subtype <= 63) || (subtype >= 65 && subtype <= 72) ||
                      (subtype >= 74 && subtype <= 79);
        EXPECT_EQ(ModuleKindTable::isHandled(subtype, true), presenter) << subtype;
        EXPECT_EQ(ModuleKindTable::isHandled(subtype, false), viewer) << subtype;
    }
}
