// The proxy-credential exchange between network threads and the GUI thread.

#include "app/core/controller/CredentialExchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace velmio::test {
namespace {

// The notify side: serials the GUI thread has to answer.
class Serials {
public:
    void add(uint64_t serial) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_serials.push_back(serial);
        }
        m_changed.notify_all();
    }
    uint64_t next() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return !m_serials.empty(); }))
            return 0;
        uint64_t serial = m_serials.front();
        m_serials.pop_front();
        return serial;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<uint64_t> m_serials;
};

struct Answer {
    char user[512];
    char password[512];
    char domain[512];
};

TEST(CredentialExchangeTest, TwoConcurrentRequestersGetTheirOwnAnswers) {
    Serials serials;
    CredentialExchange exchange([&](uint64_t serial) { serials.add(serial); });
    Answer a{}, b{};
    std::thread first([&] { exchange.request("proxy-a", 1, 1, a.user, 512, a.password, 512, nullptr, 0); });
    std::thread second([&] { exchange.request("proxy-b", 2, 1, b.user, 512, b.password, 512, b.domain, 512); });
    for (int i = 0; i < 2; ++i) {
        uint64_t serial = serials.next();
        ASSERT_NE(0u, serial);
        CredentialExchange::Question question = exchange.pending();
        ASSERT_EQ(serial, question.serial);
        EXPECT_EQ(question.host == "proxy-b", question.askDomain);
        // Slow user: the other requester must not take this answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        exchange.answer(serial, question.host + "-user", question.host + "-secret", question.host + "-domain");
        exchange.answer(serial, "late", "late", "late"); // a second answer changes nothing
    }
    first.join();
    second.join();
    EXPECT_STREQ("proxy-a-user", a.user);
    EXPECT_STREQ("proxy-a-secret", a.password);
    EXPECT_STREQ("proxy-b-user", b.user);
    EXPECT_STREQ("proxy-b-secret", b.password);
    EXPECT_STREQ("proxy-b-domain", b.domain);
    EXPECT_EQ(0u, exchange.pending().serial);
}

TEST(CredentialExchangeTest, ACancelWakesWithEmptyTextsAndAnAnswerToAnOldSerialIsIgnored) {
    Serials serials;
    CredentialExchange exchange([&](uint64_t serial) { serials.add(serial); });
    Answer a;
    std::memset(&a, 'x', sizeof a);
    std::thread requester([&] { exchange.request("p", 8080, 4, a.user, 512, a.password, 512, a.domain, 512); });
    uint64_t serial = serials.next();
    exchange.answer(serial + 1, "wrong", "wrong", "");
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time to wake, were it to
    EXPECT_EQ(serial, exchange.pending().serial);               // still waiting
    exchange.answer(serial, "", "", "");
    requester.join();
    EXPECT_STREQ("", a.user);
    EXPECT_STREQ("", a.password);
    EXPECT_STREQ("", a.domain);
}

TEST(CredentialExchangeTest, LongAnswersAreCutToTheBufferWithItsTerminator) {
    Serials serials;
    CredentialExchange exchange([&](uint64_t serial) { serials.add(serial); });
    char user[513];
    std::memset(user, '#', sizeof user);
    char password[512];
    std::thread requester([&] { exchange.request("p", 1, 1, user, 512, password, 512, nullptr, 0); });
    exchange.answer(serials.next(), QString(600, QChar('u')), QString::fromUtf8("é").repeated(300), "");
    requester.join();
    EXPECT_EQ(511u, std::strlen(user));
    EXPECT_EQ(0, user[511]);
    EXPECT_EQ('#', user[512]); // nothing beyond the buffer
    EXPECT_EQ(511u, std::strlen(password));
}

TEST(CredentialExchangeTest, ClosingWakesAWaiterAndLaterRequestsReturnAtOnce) {
    Serials serials;
    CredentialExchange exchange([&](uint64_t serial) { serials.add(serial); });
    Answer a;
    std::memset(&a, 'x', sizeof a);
    std::thread requester([&] { exchange.request("p", 1, 1, a.user, 512, a.password, 512, nullptr, 0); });
    ASSERT_NE(0u, serials.next());
    exchange.close();
    requester.join();
    EXPECT_STREQ("", a.user);

    std::memset(&a, 'x', sizeof a);
    exchange.request("p", 1, 1, a.user, 512, a.password, 512, nullptr, 0);
    EXPECT_STREQ("", a.user);
    EXPECT_STREQ("", a.password);
}

} // namespace
} // namespace velmio::test
