// Participant colours and the do-nothing session listener.

#include "session/ColorManager.h"
#include "session/ColorPalette.h"
#include "session/SessionCommunicator.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace velmio;

namespace {

TEST(ColorPalette, TwentyOneValidNamedColoursInOrder) {
    for (int i = 0; i < ColorPalette::Count; ++i)
        EXPECT_TRUE(ColorPalette::color(i).isValid()) << ColorPalette::name(i);
    EXPECT_EQ(QColor(0, 0, 255), ColorPalette::color(0));
    EXPECT_EQ(QColor::fromString("darkcyan"), ColorPalette::color(20));
    EXPECT_FALSE(ColorPalette::color(21).isValid());
    EXPECT_EQ(nullptr, ColorPalette::name(-1));
}

TEST(ColorManager, HandsOutThePaletteInOrderAndWrapsAfterTheTwentyFirst) {
    ColorManager colours;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(ColorPalette::color(i), colours.getColor(100 + i)) << i;
    EXPECT_EQ(QColor::fromString("darkcyan"), colours.getColor(120));
    EXPECT_EQ(QColor::fromString("blue"), colours.assignColor(500)); // the 22nd
    EXPECT_EQ(QColor::fromString("red"), colours.getColor(501));
}

TEST(ColorManager, KnownIdsKeepTheirColourAndDoNotAdvance) {
    ColorManager colours;
    QColor first = colours.getColor(7);
    colours.getColor(8);
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(first, colours.getColor(7));
    EXPECT_EQ(first, colours.assignColor(7)); // a participant who left and came back
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(2, colours.count());
}

TEST(ColorManager, SetColorRegistersAnUnknownIdFirst) {
    ColorManager colours;
    colours.setColor(42, QColor(1, 2, 3));
    EXPECT_EQ(1, colours.nextIndex());
    EXPECT_EQ(QColor(1, 2, 3), colours.getColor(42));
    EXPECT_EQ(ColorPalette::color(1), colours.getColor(43));
    colours.setColor(43, QColor(4, 5, 6));
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(QColor(4, 5, 6), colours.getColor(43));
}

TEST(SessionCommunicator, NullListenerIgnoresEverySlotAndLeavesCredentialsEmpty) {
    SessionCommunicator::CallbackListener& listener = SessionCommunicator::nullListener();
    EXPECT_EQ(&listener, &SessionCommunicator::nullListener());
    char user[SessionCommunicator::CredentialBufferSize] = "";
    char password[SessionCommunicator::CredentialBufferSize] = "";
    char domain[SessionCommunicator::CredentialBufferSize] = "";
    EXPECT_FALSE(listener.onProxyAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password,
                                                        sizeof password));
    EXPECT_FALSE(listener.onProxyNtlmAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password,
                                                            sizeof password, domain, sizeof domain));
    EXPECT_EQ(0u, std::strlen(user)); // an empty user cancels the attempt
    listener.onRoutedMessage(1, 226, nullptr, 0);
    listener.onViewerJoined(QString("v"), 3, true, "<xml/>");

    EXPECT_TRUE(SessionCommunicator::isInSession(SessionCommunicator::CS_RELAY));
    EXPECT_TRUE(SessionCommunicator::isInSession(SessionCommunicator::CS_LEAVING_SESSION));
    EXPECT_FALSE(SessionCommunicator::isInSession(SessionCommunicator::CS_RECONNECT_SESSION));
    for (int s = 2; s <= 5; ++s)
        EXPECT_TRUE(SessionCommunicator::isConnecting(s));
    EXPECT_FALSE(SessionCommunicator::isConnecting(SessionCommunicator::CS_IDLE));
}

} // namespace
