// The controller hands each whiteboard message (events 118 to 121) to the whiteboard panel
// with the sender the relay reported, once the sender check let it pass; without a panel
// nothing happens.
#include "ControllerTestOptions.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/ScriptedPresenterSession.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/ui/IWhiteboardPanel.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace velmio;
using velmio::test::fakeDesktopOptionsIn;
using velmio::test::TempHome;
using velmio::test::TestController;

namespace {

class RecordingPanel : public IWhiteboardPanel {
public:
    bool onGrant(int sender) override { return note(QStringLiteral("G%1").arg(sender)); }
    bool onRevoke(int sender) override { return note(QStringLiteral("H%1").arg(sender)); }
    bool onWhiteboardData(int sender, const WhiteboardShapeMessage& shape) override {
        return note(QStringLiteral("I%1:%2").arg(sender).arg(QString::fromLatin1(shape.encode().toHex())));
    }
    bool onPointerAck(int sender) override { return note(QStringLiteral("J%1").arg(sender)); }
    void clearDrawingRight() override { calls << QStringLiteral("clear"); }
    bool note(const QString& call) {
        calls << call;
        return true;
    }
    QStringList calls;
};

} // namespace

TEST(ControllerWhiteboard, MessagesReachThePanelWithTheirSender) {
    velmio::test::ScriptedPresenterSession session;
    TempHome home;
    ASSERT_TRUE(session.configure(home));
    TestController t(fakeDesktopOptionsIn(home));
    Jux& jux = t.jux;
    ASSERT_TRUE(session.join(jux));
    const int presenter = session.presenterId();
    ControllerEvent early(EventType::DrawingGranted, 0, 0, presenter);
    jux.dispatch(early); // no panel yet: skipped

    RecordingPanel panel;
    jux.setWhiteboardPanelLookup([&panel]() -> IWhiteboardPanel* { return &panel; });
    ControllerEvent grant(EventType::DrawingGranted, 0, 0, presenter);
    ControllerEvent revoke(EventType::DrawingRevoked, 0, 0, presenter);
    ControllerEvent data(EventType::WhiteboardData, 0, 0, 6);
    const QByteArray eraseAll = QByteArray::fromHex("0000000d");
    data.carry(*WhiteboardShapeMessage::decode(eraseAll.constData(), static_cast<int>(eraseAll.size())));
    ControllerEvent empty(EventType::WhiteboardData, 0, 0, 6); // no payload: nothing to hand on
    ControllerEvent ack(EventType::PointerAck, 0, 0, presenter);
    for (ControllerEvent* event : {&grant, &revoke, &data, &empty, &ack})
        jux.dispatch(*event);
    const QString from = QString::number(presenter);
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("G") + from, QStringLiteral("H") + from,
                                        QStringLiteral("I6:0000000d"), QStringLiteral("J") + from}));

    // The drawing right and the pointer's acknowledgement come only from the presenter:
    // the dispatch drops them from anybody else before the panel hears of them.
    panel.calls.clear();
    ControllerEvent forgedGrant(EventType::DrawingGranted, 0, 0, 4);
    ControllerEvent forgedAck(EventType::PointerAck, 0, 0, 7);
    for (ControllerEvent* event : {&forgedGrant, &forgedAck})
        jux.dispatch(*event);
    EXPECT_TRUE(panel.calls.isEmpty()) << panel.calls.join(QLatin1Char(' ')).toStdString();
    jux.setWhiteboardPanelLookup(nullptr);
}
