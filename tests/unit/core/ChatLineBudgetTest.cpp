// The chat lines of a participant worth decoding: a burst of what the pane shows, then its
// rate; each sender on its own; a calm stretch gives the burst back.

#include "app/core/listeners/ChatLineBudget.h"

#include "app/messages/ChatLineMessage.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

constexpr int kChatBurst = ChatLineMessage::ShownLines;
constexpr int kChatLineMs = ChatLineMessage::ShownIntervalMs / ChatLineMessage::ShownLines;

// How many of count lines, sent at one moment, the budget takes.
int linesTaken(ChatLineBudget& budget, int sender, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += budget.take(sender) ? 1 : 0;
    return n;
}

TEST(ChatLineBudget, AFloodGetsTheBurstThenTheRateTheChatPaneShows) {
    int64_t now = 1000;
    ChatLineBudget budget([&] { return now; });
    EXPECT_EQ(kChatBurst, linesTaken(budget, 42, 10000));
    EXPECT_EQ(kChatBurst, linesTaken(budget, 43, 10000)); // another sender has its own
    // The flood goes on: a line each share of the interval, whatever comes meanwhile.
    int kept = 0;
    for (int ms = 1; ms <= 1000; ++ms) {
        now += 1;
        kept += linesTaken(budget, 42, 5);
    }
    EXPECT_EQ(1000 / kChatLineMs, kept);
    // After a calm interval the whole burst again, not more.
    now += ChatLineMessage::ShownIntervalMs;
    EXPECT_EQ(kChatBurst, linesTaken(budget, 42, 100));
}

TEST(ChatLineBudget, LinesAtATypistsPaceAreAllTaken) {
    int64_t now = 0;
    ChatLineBudget budget([&] { return now; });
    for (int i = 0; i < 1000; ++i) {
        now += 250;
        EXPECT_TRUE(budget.take(7));
    }
}

TEST(ChatLineBudget, ManySendersAreForgottenOnceTheirBudgetIsFull) {
    int64_t now = 0;
    ChatLineBudget budget([&] { return now; });
    for (int sender = 1; sender <= static_cast<int>(ChatLineBudget::MaxSenders); ++sender)
        EXPECT_TRUE(budget.take(sender));
    EXPECT_FALSE(budget.take(100000)); // all still remembered
    now += kChatLineMs;
    EXPECT_TRUE(budget.take(100000));
}

} // namespace
} // namespace velmio::test
