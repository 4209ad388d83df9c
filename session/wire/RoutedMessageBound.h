#pragma once
// RoutedMessageBound: how long a control message may be, chosen from its first bytes: a
// routed message (code 40) of a module kind holds its envelope and at most the payload the
// application allows that kind (a chat line, an address, a name: what the receiver keeps of
// it); every other message only the packet's own limit. A message beyond its bound is
// dropped by the packet before more of it is inflated, so a compressed one that would
// inflate to 32 MiB costs what its bound allows, and each sender's first dropped message is
// logged (one line per sender and session, however many follow).
//
// Used by the session driver's thread only (set before the channel reads). Nothing is
// thrown but bad_alloc.

#include "foundation/base/PrefixedLog.h"
#include "session/wire/XPacket.h"

#include <atomic>
#include <functional>
#include <unordered_set>

namespace velmio {

class RoutedMessageBound : public XPacket::IMessageBound {
public:
    // The largest payload of a module message of that subtype (below 224), in bytes; a value
    // of XPacket::MaxBodyLength or more sets no bound of its own.
    using PayloadLimit = std::function<int(int subtype)>;

    // A target list longer than the head shows counts as this long at most.
    static constexpr int MaxEnvelope = 8 * 1024;
    // Senders whose drop is remembered (and so logged once); beyond it, drops go unlogged.
    static constexpr size_t MaxToldSenders = 1024;

    explicit RoutedMessageBound(PayloadLimit limit) : m_limit(std::move(limit)) {}

    int maxLength(const char* head, int headLength) override;
    void onDropped(const char* head, int headLength, int limit) override;

    void setLog(Log* sink) { log.setSink(sink); }
    // A new session: every sender's next drop is logged again.
    void forgetSenders() { m_told.clear(); }
    // Messages dropped so far. Any thread.
    long long dropped() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    PayloadLimit m_limit;
    std::unordered_set<int> m_told;
    std::atomic<long long> m_dropped{0}; // written by the driver's thread alone
    PrefixedLog log{"SessionChannel: "};
};

} // namespace velmio
