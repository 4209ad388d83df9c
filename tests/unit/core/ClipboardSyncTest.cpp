// Clipboard text between the peers: received text lands on the clipboard once, local
// changes go out in the hexadecimal form.

#include "tests/support/QtTestSupport.h"

#include "app/core/messages/ClipboardSync.h"
#include "app/messages/HexTextPayload.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <thread>

namespace velmio::test {
namespace {

TEST(ClipboardSyncTest, ReceivedTextLandsOnceAndLocalChangesAreSent) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::vector<QByteArray> sent; // in the wire form the peer gets
    ClipboardSync sync(clipboard, [&](const QString& text) { sent.push_back(HexTextPayload::encode(text)); });

    QByteArray hello = HexTextPayload::encode(QString::fromUtf8("hello é"));
    std::thread driver([&] {
        sync.setRemoteText(QString::fromUtf8("hello é"));
        sync.setRemoteText(QString::fromUtf8("hello é")); // the same again
        sync.setRemoteText(QString());                    // empty
    });
    driver.join();
    ASSERT_TRUE(waitUntil([&] { return clipboard->text() == QString::fromUtf8("hello é"); }));
    // Setting it is itself a change: it goes back to the peer, which drops it as equal.
    ASSERT_TRUE(waitUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(hello, sent.back());
    size_t sends = sent.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(sends, sent.size()); // set once

    clipboard->setText("local");
    ASSERT_TRUE(waitUntil([&] { return sent.size() > sends; }));
    EXPECT_EQ(HexTextPayload::encode("local"), sent.back());

    // A clipboard without text (an image) sends nothing: the next text is the next message.
    sends = sent.size();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    clipboard->setText("after");
    ASSERT_TRUE(waitUntil([&] { return sent.size() > sends; }));
    EXPECT_EQ(sends + 1, sent.size());
    EXPECT_EQ(HexTextPayload::encode("after"), sent.back());
}

} // namespace
} // namespace velmio::test
