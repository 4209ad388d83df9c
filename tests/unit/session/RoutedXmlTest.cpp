// XML payloads of the presenter switch and of the end of file transfers, inside their routed
// messages; malformed payloads give nothing.

#include "tests/support/SessionTestSupport.h"

#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmio;
using namespace velmio::test;
using namespace std::string_literals;

namespace {

RoutedMessage parsed(const std::unique_ptr<SessionMessage>& m) {
    auto routed = RoutedMessage::parse(m->data.data, m->data.count);
    EXPECT_TRUE(routed.has_value());
    return routed.value_or(RoutedMessage());
}

TEST(RoutedXml, BecomePresenterRequestTravelsWithItsZeroAndReadsBack) {
    auto m = RoutedXml::makeBecomePresenterRequest(12, 34, QString::fromUtf8("Ann ✓"), true);
    RoutedMessage routed = parsed(m);
    EXPECT_EQ(RoutedSubtype::BECOME_PRESENTER_REQUEST, routed.subtype);
    EXPECT_EQ(12, routed.senderId);
    EXPECT_EQ(34, routed.targets[0]);
    ASSERT_GT(routed.payloadLength, 0);
    EXPECT_EQ('\0', routed.payload[routed.payloadLength - 1]);
    std::string xml(routed.payload, size_t(routed.payloadLength - 1));
    EXPECT_NE(std::string::npos, xml.find("<sender id=\"12\" name=\"0041006E006E00202713\""));
    EXPECT_NE(std::string::npos, xml.find("remote_control=\"yes\""));

    auto request = RoutedXml::parseBecomePresenterRequest(routed.payload, routed.payloadLength);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(12, request->id);
    EXPECT_EQ(QString::fromUtf8("Ann ✓"), request->name);
    EXPECT_TRUE(request->remoteControl);
}

TEST(RoutedXml, ElementsAndAnyCaseReadLikeAttributes) {
    std::string xml = "<XML><Sender><ID>5</ID><name>0042</name></Sender><remote_control>True</remote_control></XML>";
    auto request = RoutedXml::parseBecomePresenterRequest(xml.data(), int(xml.size())); // no terminating 0
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(5, request->id);
    EXPECT_EQ(QString("B"), request->name);
    EXPECT_TRUE(request->remoteControl);
}

TEST(RoutedXml, DeclinedAndTransfersEnded) {
    auto m = RoutedXml::makeBecomePresenterDeclined(3, 4, 2, "busy <now> & \"then\"");
    RoutedMessage routed = parsed(m);
    EXPECT_EQ(RoutedSubtype::BECOME_PRESENTER_DECLINED, routed.subtype);
    auto declined = RoutedXml::parseBecomePresenterDeclined(routed.payload, routed.payloadLength);
    ASSERT_TRUE(declined.has_value());
    EXPECT_EQ(2, declined->code);
    EXPECT_EQ(String("busy <now> & \"then\""), declined->description);

    for (const char* type : {RoutedXml::TransfersSending, RoutedXml::TransfersReceiving}) {
        auto ended = RoutedXml::makeTransfersEnded(3, 4, type);
        RoutedMessage r = parsed(ended);
        EXPECT_EQ(RoutedSubtype::TRANSFERS_ENDED, r.subtype);
        EXPECT_EQ(String(type), RoutedXml::parseTransfersEnded(r.payload, r.payloadLength));
    }
}

TEST(RoutedXml, MalformedPayloadsGiveNothing) {
    const std::string cases[] = {
        "",
        "not xml",
        "<xml",
        "<xml remote_control=\"yes\"/>",      // no sender
        "<xml><sender name=\"0041\"/></xml>", // sender without id
        "<xml><!-- unterminated comment</xml>",
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        std::vector<char> exact(c.begin(), c.end());
        const char* d = exact.empty() ? nullptr : exact.data();
        EXPECT_FALSE(RoutedXml::parseBecomePresenterRequest(d, int(exact.size())).has_value());
        EXPECT_FALSE(RoutedXml::parseBecomePresenterDeclined(d, int(exact.size())).has_value());
        EXPECT_FALSE(RoutedXml::parseTransfersEnded(d, int(exact.size())).has_value());
    }
}

} // namespace
