#pragma once
// ChatLineBudget: how many chat lines of one participant are worth decoding. The chat pane
// shows at most ChatLineMessage::ShownLines lines in each ChatLineMessage::ShownIntervalMs;
// a participant's lines beyond that rate would be dropped there unseen, so they are dropped
// here, before they are decoded or queued: a flood, or a backlog of one that the relay
// delivers at once after the program got no processor time, costs a few lines' work and
// not every line's. A burst of ShownLines lines is always taken; after that one line each
// ShownIntervalMs / ShownLines milliseconds (one more for each such calm stretch, up to a
// burst again).
//
// Used on the session driver's thread only (no lock). Nothing is thrown but bad_alloc.

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace velmio {

class ChatLineBudget {
public:
    // clock: milliseconds on a monotonic clock (default currentTimeMillis).
    explicit ChatLineBudget(std::function<int64_t()> clock = {});

    // Whether the next chat line of sender is taken (and counted) now.
    bool take(int sender);

    // Senders remembered at most: beyond it, those whose budget is full again are forgotten.
    static constexpr size_t MaxSenders = 256;

private:
    std::function<int64_t()> m_clock;
    // Per sender, the moment its budget is full again (a line costs its share of the
    // interval; a line is taken while the budget is not more than a burst behind).
    std::unordered_map<int, int64_t> m_fullAt;
};

} // namespace velmio
