#include "tests/support/CoreTestSupport.h"

#include "foundation/crypto/StoredString.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/WorkingConnectionList.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <sys/stat.h>
#include <thread>

using namespace velmio;
using velmio::test::fileBytes;
using velmio::test::writeBytes;

namespace {

ProxyInfo proxy(int type, const char* host, int port, const char* user = "", const char* password = "",
                const char* domain = "") {
    ProxyInfo info;
    info.set(type, host, port, user, password, domain);
    return info;
}

std::string enc(const char* text) { return encryptStoredString(QString::fromUtf8(text)).toStdString(); }

class ConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override { list.setFilePath(toLocalString(path)); }

    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/connections.ini");
    WorkingConnectionList list;
};

} // namespace

TEST_F(ConnectionsTest, FileRoundTripsByteForByte) {
    std::string text = "type=1;host=proxy.corp;port=8080;username=" + enc("jo") + ";password=" + enc("pa55") +
                       ";domain=CORP\r\n"
                       "type=0;host=;port=0;username=;password=;domain=\r\n"
                       "type=3;host=socks.example;port=1080;username=" +
                       enc("ü-user") + ";password=;domain=\r\n";
    ASSERT_TRUE(writeBytes(path, QByteArray::fromStdString(text)));
    list.load();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->host, "proxy.corp");
    EXPECT_EQ(list.at(0)->user, "jo");
    EXPECT_EQ(list.at(0)->password, "pa55");
    EXPECT_EQ(list.at(0)->domain, "CORP");
    EXPECT_FALSE(list.at(0)->isUnset());
    EXPECT_EQ(list.at(2)->user, "ü-user");

    // Nothing changed: a save leaves the file alone.
    ASSERT_TRUE(writeBytes(path, "edited elsewhere"));
    EXPECT_TRUE(list.save());
    EXPECT_EQ(fileBytes(path), QByteArray("edited elsewhere"));

    // Moving the first entry to the front changes nothing but the changed mark.
    ProxyInfo first = *list.at(0);
    ASSERT_TRUE(list.addToFront(&first));
    ASSERT_TRUE(list.save());
    EXPECT_EQ(fileBytes(path).toStdString(), text);
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConnectionsTest, NewestFirstAtMostFiveEqualOnesMove) {
    for (int port = 1; port <= 5; ++port) {
        ProxyInfo p = proxy(1, "h", port);
        ASSERT_TRUE(list.addToFront(&p));
    }
    ASSERT_EQ(list.count(), 5);
    ProxyInfo sixth = proxy(1, "h", 6);
    list.addToFront(&sixth);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.at(0)->port, 6);
    EXPECT_EQ(list.at(4)->port, 2); // port 1, the oldest, is gone

    ProxyInfo third = *list.at(2);
    list.addToFront(&third);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.at(0)->port, third.port);
    EXPECT_EQ(list.indexOf(&third), 0);

    // The walk hands out copies in order.
    auto a = list.first();
    ASSERT_TRUE(a);
    int seen = 1;
    while (list.hasNext()) {
        ASSERT_TRUE(list.next());
        ++seen;
    }
    EXPECT_EQ(seen, 5);
    EXPECT_FALSE(list.next());
}

TEST_F(ConnectionsTest, LinesAreReadLeniently) {
    ASSERT_TRUE(writeBytes(path, "TYPE=1;HOST=proxy\n"
                                 "  type = 3 ; Port= 1080 ;host=s5;junk;colour=blue \r\n"
                                 "\r\n"
                                 "type=9;port=99999;password=not-base64!\n"));
    list.load();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->type, 1);
    EXPECT_EQ(list.at(0)->host, "proxy");
    EXPECT_EQ(list.at(1)->type, 3);
    EXPECT_EQ(list.at(1)->port, 1080);
    EXPECT_EQ(list.at(1)->host, "s5");
    EXPECT_EQ(list.at(2)->type, 0); // out of range reads as the default
    EXPECT_EQ(list.at(2)->port, 0);
    EXPECT_EQ(list.at(2)->password, "");
}

TEST_F(ConnectionsTest, EmptyCredentialsAndCredentialsSwitchedOffWriteEmptyFields) {
    ProxyInfo bare = proxy(2, "socks4.example", 1080);
    list.addToFront(&bare);
    ASSERT_TRUE(list.save());
    EXPECT_EQ(fileBytes(path), QByteArray("type=2;host=socks4.example;port=1080;username=;password=;domain=\r\n"));

    ProxyInfo secret = proxy(1, "p", 3128, "user", "pass", "DOM");
    list.addToFront(&secret);
    list.setKeepCredentials(false);
    ASSERT_TRUE(list.save());
    EXPECT_EQ(fileBytes(path), QByteArray("type=1;host=p;port=3128;username=;password=;domain=\r\n"
                                          "type=2;host=socks4.example;port=1080;username=;password=;domain=\r\n"));
    EXPECT_EQ(list.at(0)->password, "pass"); // kept for this run
}

TEST_F(ConnectionsTest, HostsAndDomainsTheFileCannotCarryAreRefused) {
    for (const char* hostile : {"a;type=4", "a=b", "a\r", "evil\nhost=x"}) {
        ProxyInfo viaHost = proxy(1, hostile, 80);
        ProxyInfo viaDomain = proxy(1, "ok", 80, "", "", hostile);
        EXPECT_FALSE(list.addToFront(&viaHost)) << hostile;
        EXPECT_FALSE(list.addToFront(&viaDomain)) << hostile;
    }
    EXPECT_FALSE(list.addToFront(nullptr));
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.isChanged());
}

TEST_F(ConnectionsTest, TwoThreadsAddSaveAndWalk) {
    std::atomic<bool> go{false};
    auto worker = [&](int base) {
        while (!go.load()) {
        }
        for (int i = 0; i < 200; ++i) {
            ProxyInfo p = proxy(1, "host", base + i % 7, "u", "p");
            list.addToFront(&p);
            if (i % 10 == 0)
                list.save();
            if (auto first = list.first()) {
                EXPECT_EQ(first->host, "host");
            }
            while (auto next = list.next()) {
                EXPECT_EQ(next->user, "u");
            }
        }
    };
    std::thread a(worker, 1000);
    std::thread b(worker, 2000);
    go = true;
    a.join();
    b.join();
    EXPECT_EQ(list.count(), WorkingConnectionList::MaxEntries);
    ASSERT_TRUE(list.save());
    WorkingConnectionList reread;
    reread.setFilePath(toLocalString(path));
    reread.load();
    EXPECT_EQ(reread.count(), WorkingConnectionList::MaxEntries);
}
