// The byte form of every shape: hand-written payloads read into shapes, shapes written back
// to the same bytes, and the payloads a presenter must refuse without touching its image.
#include "ShapeTestSupport.h"

#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GPointer.h"
#include "app/whiteboard/GTextViewer.h"
#include "app/whiteboard/ShapeCanvas.h"
#include "app/whiteboard/ShapeFactory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmio::test {
namespace {

Array<char> serialized(GObject& shape) {
    Array<char> out;
    out.add('x'); // serialize empties what was there
    shape.serialize(out);
    return out;
}

QByteArray bytesOf(const Array<char>& a) { return QByteArray(a.data, a.count); }

TEST(ShapeBytes, TwoPointShapesReadTheirFieldsAndWriteTheSameBytes) {
    for (int type = 1; type <= 10; ++type) {
        if (type == 2)
            continue;
        QByteArray payload = hexBytes(
            "000000" + QByteArray::number(type, 16).rightJustified(2, '0').toStdString() +
            " 0000000a 00000014 fffffffb 00000028 00000003 000000ff 00000080 00000000 000000c0");
        ASSERT_EQ(payload.size(), 40);
        auto shape = ShapeFactory::fromPayload(payload.constData(), static_cast<int>(payload.size()));
        ASSERT_TRUE(shape) << "type " << type;
        EXPECT_EQ(shape->type(), type);
        EXPECT_EQ(shape->startPoint(), QPoint(10, 20));
        EXPECT_EQ(shape->endPoint(), QPoint(-5, 40));
        EXPECT_EQ(shape->penWidth(), 3);
        EXPECT_EQ(shape->color(), QColor(255, 128, 0, 192));
        EXPECT_EQ(toHex(bytesOf(serialized(*shape))), toHex(payload)) << "type " << type;
    }
}

TEST(ShapeBytes, FreeHandReadsItsPointsAndWritesTheSameBytes) {
    // An empty stroke is 28 bytes: type, 0, pen width, colour.
    QByteArray empty = hexBytes("00000002 00000000 00000005 00000001 00000002 00000003 00000004");
    auto none = ShapeFactory::fromPayload(empty.constData(), static_cast<int>(empty.size()));
    ASSERT_TRUE(none);
    EXPECT_TRUE(static_cast<GFreeHand&>(*none).points().isEmpty());
    EXPECT_EQ(none->color(), QColor(1, 2, 3, 4));
    EXPECT_EQ(bytesOf(serialized(*none)), empty);

    // Two points with the eraser's colour (transparent).
    QByteArray eraser = hexBytes("00000002 00000002 00000001 00000002 fffffffd 00000004 0000000b"
                                 " 00000000 00000000 00000000 00000000");
    auto stroke = ShapeFactory::fromPayload(eraser.constData(), static_cast<int>(eraser.size()));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(static_cast<GFreeHand&>(*stroke).points(), QPolygon({QPoint(1, 2), QPoint(-3, 4)}));
    EXPECT_EQ(stroke->penWidth(), 11);
    EXPECT_TRUE(stroke->isEraser());
    EXPECT_EQ(bytesOf(serialized(*stroke)), eraser);
}

TEST(ShapeBytes, PointersAndEraseAll) {
    QByteArray pointer = hexBytes("0000000b 00000064 000000c8 00000021");
    auto shape = ShapeFactory::fromPayload(pointer.constData(), static_cast<int>(pointer.size()));
    ASSERT_TRUE(shape);
    auto& p = static_cast<GPointer&>(*shape);
    EXPECT_EQ(p.type(), 11);
    EXPECT_EQ(p.startPoint(), QPoint(100, 200));
    EXPECT_EQ(p.participantId(), 33);
    EXPECT_EQ(bytesOf(serialized(p)), pointer);

    // "Pointer removed" is a fresh pointer whose type is 16.
    GPointer removed;
    removed.setType(GPointerRemovedType);
    EXPECT_EQ(toHex(bytesOf(serialized(removed))), "00000010000000000000000000000000");
    QByteArray removedBytes = bytesOf(serialized(removed));
    auto back = ShapeFactory::fromPayload(removedBytes.constData(), static_cast<int>(removedBytes.size()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), 16);

    WhiteboardShapeMessage eraseAll;
    eraseAll.type = GEraseAllType;
    EXPECT_EQ(toHex(eraseAll.encode()), "0000000d");
}

TEST(ShapeBytes, ViewerTextPixelsAreReadLeastSignificantByteFirst) {
    QByteArray text = hexBytes("0000000f 0000000a 00000014 00000002 00000001 000000ff 00000000 00000000 000000ff"
                               " 33221144 ddccbbaa");
    auto message = WhiteboardShapeMessage::decode(text.constData(), static_cast<int>(text.size()));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->x1, 10);
    EXPECT_EQ(message->y1, 20);
    EXPECT_EQ(message->width, 2);
    EXPECT_EQ(message->height, 1);
    EXPECT_EQ(message->pixels, (std::vector<uint32_t>{0x44112233u, 0xaabbccddu}));
    EXPECT_EQ(message->encode(), text);
    // The shape holds the pixels as they came (blue, green, red, alpha) and writes them back
    // the same way.
    GTextViewer shape;
    ASSERT_TRUE(shape.deserialize(text.constData(), static_cast<int>(text.size())));
    EXPECT_EQ(shape.image().size(), QSize(2, 1));
    EXPECT_EQ(shape.image().pixel(0, 0), 0x44112233u);
    EXPECT_EQ(shape.image().pixel(1, 0), 0xaabbccddu);
    Array<char> out;
    shape.serialize(out);
    EXPECT_EQ(QByteArray(out.data, out.count), text);
    // The canvas draws it unscaled at its point, moved like any shape.
    QImage image = transparentImage();
    ShapeCanvas::Outcome outcome = ShapeCanvas::apply(image, text.constData(), static_cast<int>(text.size()), 50,
                                                      QPoint(3, 4));
    EXPECT_EQ(outcome.result, ShapeCanvas::Result::Drawn);
    EXPECT_EQ(outcome.repaint, QRect(23, 44, 2, 1));
    EXPECT_EQ(paintedRect(image), QRect(23, 44, 2, 1));
    EXPECT_EQ(qAlpha(image.pixel(24, 44)), 0xaa);
}

TEST(ShapeBytes, ValuesAtTheirLimitsAreKeptOrClamped) {
    struct Case {
        const char* name;
        std::string hex;
        int penWidth;
        QPoint start;
    };
    const Case cases[] = {
        {"coordinates at +-1,000,000",
         "00000001 000f4240 fff0bdc0 00000000 00000000 00000005 00000000 00000000 00000000 000000ff", 5,
         QPoint(1000000, -1000000)},
        {"pen width 0", "00000001 00000001 00000001 00000002 00000002 00000000 00000000 00000000 00000000 000000ff", 1,
         QPoint(1, 1)},
        {"pen width -7", "00000001 00000001 00000001 00000002 00000002 fffffff9 00000000 00000000 00000000 000000ff", 1,
         QPoint(1, 1)},
        {"pen width 101", "00000001 00000001 00000001 00000002 00000002 00000065 00000000 00000000 00000000 000000ff",
         100, QPoint(1, 1)},
        {"pen width 2^31-1",
         "00000001 00000001 00000001 00000002 00000002 7fffffff 00000000 00000000 00000000 000000ff", 100,
         QPoint(1, 1)},
    };
    for (const Case& c : cases) {
        QByteArray payload = hexBytes(c.hex);
        ASSERT_EQ(payload.size(), 40) << c.name;
        auto shape = ShapeFactory::fromPayload(payload.constData(), static_cast<int>(payload.size()));
        ASSERT_TRUE(shape) << c.name;
        EXPECT_EQ(shape->penWidth(), c.penWidth) << c.name;
        EXPECT_EQ(shape->startPoint(), c.start) << c.name;
    }
    // 100,000 points are accepted.
    QByteArray many = hexBytes("00000002 000186a0") + QByteArray(8 * 100000, '\0') + QByteArray(20, '\0');
    auto stroke = ShapeFactory::fromPayload(many.constData(), static_cast<int>(many.size()));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(static_cast<GFreeHand&>(*stroke).points().size(), 100000);
    // A text image 4096 pixels wide is accepted.
    QByteArray wide = hexBytes("0000000f 00000000 00000000 00001000 00000001") + QByteArray(16 + 4 * 4096, '\0');
    EXPECT_TRUE(WhiteboardShapeMessage::decode(wide.constData(), static_cast<int>(wide.size())));
}

TEST(ShapeBytes, RefusedPayloadsLeaveTheImageByteIdentical) {
    const QByteArray colour = QByteArray(16, '\0');
    const QByteArray twoPoint = hexBytes("00000001 00000001 00000002 00000003 00000004 00000005") + colour;
    const QByteArray freeHandOne = hexBytes("00000002 00000001 00000001 00000002 00000005") + colour;
    const QByteArray text = hexBytes("0000000f 00000000 00000000 00000001 00000001") + colour + QByteArray(4, '\0');
    struct Case {
        const char* name;
        QByteArray payload;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"1 byte", QByteArray(1, '\0')},
        {"2 bytes", QByteArray(2, '\0')},
        {"3 bytes", hexBytes("000000")},
        {"type 0", hexBytes("00000000") + twoPoint.mid(4)},
        {"type 12", hexBytes("0000000c") + twoPoint.mid(4)},
        {"type 14", hexBytes("0000000e") + twoPoint.mid(4)},
        {"type 17", hexBytes("00000011") + twoPoint.mid(4)},
        {"type -1", hexBytes("ffffffff") + twoPoint.mid(4)},
        {"n = -1", hexBytes("00000002 ffffffff") + QByteArray(64, '\0')},
        {"n = 0x7fffffff", hexBytes("00000002 7fffffff") + QByteArray(64, '\0')},
        {"n = 100,001", hexBytes("00000002 000186a1") + QByteArray(8 * 100001 + 20, '\0')},
        {"n larger than what arrived", hexBytes("00000002 00000003") + QByteArray(8 * 2 + 20, '\0')},
        {"w = 0", hexBytes("0000000f 00000000 00000000 00000000 00000001") + colour + QByteArray(4, '\0')},
        {"h = 0", hexBytes("0000000f 00000000 00000000 00000001 00000000") + colour + QByteArray(4, '\0')},
        {"w = h = 65536", hexBytes("0000000f 00000000 00000000 00010000 00010000") + colour + QByteArray(64, '\0')},
        {"w = 4097", hexBytes("0000000f 00000000 00000000 00001001 00000001") + colour + QByteArray(4 * 4097, '\0')},
        {"w = h = 0xffffffff", hexBytes("0000000f 00000000 00000000 ffffffff ffffffff") + colour},
        {"two-point one short", twoPoint.left(39)},
        {"free hand one short", freeHandOne.left(freeHandOne.size() - 1)},
        {"empty free hand one short", hexBytes("00000002 00000000") + colour.left(19)},
        {"pointer one short", hexBytes("0000000b 00000001 00000002 00000003").left(15)},
        {"pointer removed one short", QByteArray(hexBytes("00000010") + QByteArray(11, '\0'))},
        {"text one short", text.left(text.size() - 1)},
        {"x1 = 1,000,001", hexBytes("00000001 000f4241") + twoPoint.mid(8)},
        {"y2 = -1,000,001", twoPoint.left(16) + hexBytes("fff0bdbf") + twoPoint.mid(20)},
        {"x2 = -2^31", twoPoint.left(12) + hexBytes("80000000") + twoPoint.mid(16)},
        {"free-hand point 2^31-1", hexBytes("00000002 00000001 7fffffff 00000002 00000005") + colour},
        {"pointer x = -1,000,001", hexBytes("0000000b fff0bdbf 00000002 00000003")},
        {"text at y = 2^31-1", hexBytes("0000000f 00000000 7fffffff 00000001 00000001") + colour + QByteArray(4, '\0')},
    };
    QImage original = transparentImage();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            original.setPixel(x, y, qRgba(x * 4, y * 4, 7, (x + y) & 1 ? 255 : 0x80));
    for (const Case& c : cases) {
        QImage image = original.copy();
        auto outcome = ShapeCanvas::apply(image, c.payload.isEmpty() ? nullptr : c.payload.constData(),
                                          static_cast<int>(c.payload.size()), 100, QPoint());
        EXPECT_EQ(outcome.result, ShapeCanvas::Result::Rejected) << c.name;
        EXPECT_EQ(std::memcmp(image.constBits(), original.constBits(), static_cast<size_t>(original.sizeInBytes())), 0)
            << c.name;
        EXPECT_FALSE(ShapeFactory::fromPayload(c.payload.constData(), static_cast<int>(c.payload.size()))) << c.name;
        // A shape given a refused payload keeps what it had.
        GFreeHand kept;
        kept.setColor(Qt::red);
        kept.setPenWidth(4);
        kept.setStartPoint(QPoint(3, 3));
        kept.setEndPoint(QPoint(3, 3));
        EXPECT_FALSE(kept.deserialize(c.payload.constData(), static_cast<int>(c.payload.size()))) << c.name;
        EXPECT_EQ(kept.points().size(), 1) << c.name;
        EXPECT_EQ(kept.penWidth(), 4) << c.name;
    }
}

TEST(ShapeBytes, ShapesRoundTripThroughTheirBytes) {
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16}) {
        auto shape = ShapeFactory::create(type);
        ASSERT_TRUE(shape) << type;
        shape->setColor(QColor(9, 8, 7, 6));
        shape->setPenWidth(13);
        shape->setStartPoint(QPoint(-40, 7));
        shape->setEndPoint(QPoint(999, -1000));
        shape->setEndPoint(QPoint(5, 6));
        if (auto* pointer = dynamic_cast<GPointer*>(shape.get()))
            pointer->setParticipantId(-3);
        Array<char> first;
        shape->serialize(first);
        auto back = ShapeFactory::fromPayload(first.data, first.count);
        ASSERT_TRUE(back) << type;
        EXPECT_EQ(back->type(), type);
        Array<char> second;
        back->serialize(second);
        EXPECT_EQ(bytesOf(second), bytesOf(first)) << type;
    }
    EXPECT_FALSE(ShapeFactory::create(12));
    EXPECT_FALSE(ShapeFactory::create(13));
    EXPECT_FALSE(ShapeFactory::create(14));
}

} // namespace
} // namespace velmio::test
