// Clipboard text between the peers: received text lands on the clipboard once, local
// changes go out in the hexadecimal form.

#include "tests/support/QtTestSupport.h"

#include "app/core/messages/ClipboardSync.h"
#include "app/messages/HexTextPayload.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <thread>

namespace velmio::test {
namespace {

TEST(ClipboardSyncTest, ReceivedTextLandsOnceAndLocalChangesAreSent) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::vector<QByteArray> sent;
    ClipboardSync sync(clipboard, [&](const QByteArray& payload) { sent.push_back(payload); });

    QByteArray hello = HexTextPayload::encode(QString::fromUtf8("hello é"));
    std::thread driver([&] {
        sync.setRemoteText(String(hello.constData(), static_cast<int>(hello.size())));
        sync.setRemoteText(String(hello.constData(), static_cast<int>(hello.size()))); // the same again
        sync.setRemoteText(String());                                                  // empty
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
}

} // namespace
} // namespace velmio::test
