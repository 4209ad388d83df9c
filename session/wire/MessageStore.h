#pragma once
// MessageStore: storage kept for the messages a sender makes again and again, large ones
// above all (a presenter's frames: the box stream and its zlib stream, hundreds of KB each).
// A message taken from the store gives its storage back when it is freed, by whichever thread
// frees it (the session driver once the packet is made, a queue that is dropped), so the next
// message writes into pages that are resident already instead of fresh ones, touched page by
// page.
//
// At most `keep` storages wait in the store; more given back are freed. The store lives as
// long as the longest-lived of its messages (they share it), so a message may outlive the
// object that made it. Thread-safe.

#include "foundation/base/Array.h"
#include "session/wire/SessionMessage.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio {

class MessageStore : public std::enable_shared_from_this<MessageStore> {
public:
    static std::shared_ptr<MessageStore> create(int keep = 2);

    // A message of one byte, the code, with room for at least `room` bytes (more than asked
    // when it grows, so that a slightly longer message does not grow it again), in kept
    // storage when the store holds some. Throws MemoryException.
    std::unique_ptr<SessionMessage> take(uint8_t code, int room = 0);

    // Storages waiting in the store, and messages taken whose storage was not kept (for tests
    // and statistics: a sender whose messages keep their size takes no new one after the first
    // few).
    int keptCount() const;
    int freshCount() const;

private:
    explicit MessageStore(int keep) : m_keep(keep) { m_kept.reserve(static_cast<size_t>(keep)); }
    friend class SessionMessage;
    struct Storage {
        Array<char> data;
        Array<char> compressed;
    };
    // From ~SessionMessage.
    void giveBack(Array<char>& data, Array<char>& compressed);

    const int m_keep;
    mutable std::mutex m_lock;
    std::vector<Storage> m_kept;
    int m_fresh = 0;
};

} // namespace velmio
