#include "session/wire/MessageStore.h"

#include "session/wire/PacketCompression.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace velmio {

SessionMessage::~SessionMessage() {
    if (m_store)
        m_store->giveBack(data, compressed);
}

bool SessionMessage::inflateRestInto(Array<char>* out) const {
    out->setCount(0);
    if (!restPending) {
        out->append(data);
        return true;
    }
    if (!zlibUncompressBuffer(compressed, out, restLimit > 0 ? restLimit : kMaxDecompressedLength))
        return false;
    // The first bytes were read from the same stream: a message that does not begin with them
    // is not this one.
    if (out->count < data.count || std::memcmp(out->data, data.data, static_cast<size_t>(data.count)) != 0) {
        out->setCount(0);
        return false;
    }
    return true;
}

bool SessionMessage::inflateRest() {
    if (!restPending)
        return true;
    Array<char> whole;
    const bool ok = inflateRestInto(&whole);
    std::swap(data, whole);
    compressed.setCapacity(0);
    restPending = false;
    return ok;
}

std::shared_ptr<MessageStore> MessageStore::create(int keep) {
    return std::shared_ptr<MessageStore>(new MessageStore(std::max(keep, 0)));
}

std::unique_ptr<SessionMessage> MessageStore::take(uint8_t code, int room) {
    auto message = std::make_unique<SessionMessage>();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_kept.empty()) {
            message->data = std::move(m_kept.back().data);
            message->compressed = std::move(m_kept.back().compressed);
            m_kept.pop_back();
        } else {
            ++m_fresh;
        }
    }
    message->data.setCount(0);
    message->compressed.setCount(0);
    if (room > message->data.capacity)
        message->data.setCapacity(static_cast<int>(std::min<int64_t>(int64_t{room} + room / 8, INT_MAX)));
    message->data.add(static_cast<char>(code));
    message->m_store = shared_from_this();
    return message;
}

void MessageStore::giveBack(Array<char>& data, Array<char>& compressed) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (static_cast<int>(m_kept.size()) >= m_keep)
        return; // freed with the message
    m_kept.push_back(Storage{std::move(data), std::move(compressed)});
}

int MessageStore::keptCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_kept.size());
}

int MessageStore::freshCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_fresh;
}

} // namespace velmio
