// The presenter's pointer shapes: which handles it answers and how many it remembers.

#include "engine/presenter/PresenterCursors.h"

#include "foundation/base/Exception.h"
#include "platform/fake/FakeCursorSource.h"
#include "tests/support/CursorShapes.h"

#include <gtest/gtest.h>

using namespace velmio;
using velmio::test::cursorShape;

TEST(PresenterCursors, AnswersOnlyHandlesItReported) {
    FakeCursorSource source;
    source.setCursor(cursorShape(16, 16, 1, 1, 0x1234));
    PresenterCursors cursors(source);
    Array<char> request, reply;

    PresenterCursors::buildRequest(0x1234, request);
    EXPECT_FALSE(cursors.answerRequest(request.data, request.count, reply)); // not reported yet

    EXPECT_EQ(cursors.currentHandle(), 0x1234u);
    source.setCursor(cursorShape(32, 32, 5, 6, 0x1235, 9)); // the shape changes afterwards
    ASSERT_TRUE(cursors.answerRequest(request.data, request.count, reply));
    uint32_t handle = 0;
    JuxCursor cursor;
    PresenterCursors::parseReply(reply.data, reply.count, handle, cursor);
    EXPECT_EQ(handle, 0x1234u);
    EXPECT_EQ(cursor.width, 16); // the shape reported under that handle

    EXPECT_EQ(cursors.currentHandle(), 0x1235u);
    PresenterCursors::buildRequest(0x9999, request);
    EXPECT_FALSE(cursors.answerRequest(request.data, request.count, reply));
    EXPECT_THROW(cursors.answerRequest(request.data, 3, reply), FormatException);

    source.setUnavailable(true);
    EXPECT_EQ(cursors.currentHandle(), 0u);
}

TEST(PresenterCursors, ForgetsTheOldestShapes) {
    FakeCursorSource source;
    PresenterCursors cursors(source);
    for (uint32_t serial = 1; serial <= PresenterCursors::kRemembered + 1; ++serial) {
        source.setCursor(cursorShape(2, 2, 0, 0, serial));
        EXPECT_EQ(cursors.currentHandle(), serial);
    }
    Array<char> request, reply;
    PresenterCursors::buildRequest(1, request);
    EXPECT_FALSE(cursors.answerRequest(request.data, request.count, reply));
    PresenterCursors::buildRequest(2, request);
    EXPECT_TRUE(cursors.answerRequest(request.data, request.count, reply));
}
