#include "app/core/listeners/ChatLineBudget.h"

#include "app/messages/ChatLineMessage.h"
#include "foundation/base/Clock.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmio {

namespace {
constexpr int64_t kLineMs = ChatLineMessage::ShownIntervalMs / ChatLineMessage::ShownLines;
constexpr int64_t kBurstMs = ChatLineMessage::ShownIntervalMs;
static_assert(kLineMs > 0);
} // namespace

ChatLineBudget::ChatLineBudget(std::function<int64_t()> clock)
    : m_clock(clock ? std::move(clock) : std::function<int64_t()>(currentTimeMillis)) {}

bool ChatLineBudget::take(int sender) {
    const int64_t now = m_clock();
    auto it = m_fullAt.find(sender);
    if (it == m_fullAt.end()) {
        if (m_fullAt.size() >= MaxSenders) {
            for (auto old = m_fullAt.begin(); old != m_fullAt.end();)
                old = old->second <= now ? m_fullAt.erase(old) : std::next(old);
            if (m_fullAt.size() >= MaxSenders)
                return false;
        }
        it = m_fullAt.emplace(sender, now).first;
    }
    const int64_t fullAt = std::max(it->second, now);
    if (fullAt + kLineMs > now + kBurstMs)
        return false;
    it->second = fullAt + kLineMs;
    return true;
}

} // namespace velmio
