#include "engine/presenter/PresenterCursors.h"

#include "foundation/base/ByteReader.h"
#include "platform/CursorImage.h"
#include "platform/ICursorSource.h"

namespace velmio {

uint32_t PresenterCursors::currentHandle() {
    CursorImage shape;
    if (!m_source.currentCursor(shape) || shape.serial == 0)
        return 0;
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->handle == shape.serial) {
            if (it != m_entries.begin()) {
                Entry entry = std::move(*it);
                m_entries.erase(it);
                m_entries.push_front(std::move(entry));
            }
            return shape.serial;
        }
    JuxCursor cursor(shape);
    if (cursor.isEmpty())
        return 0;
    Entry entry{shape.serial, Array<char>()};
    cursor.serialize(entry.serialised);
    m_entries.push_front(std::move(entry));
    while (static_cast<int>(m_entries.size()) > kRemembered)
        m_entries.pop_back();
    return shape.serial;
}

bool PresenterCursors::answerRequest(const void* request, int length, Array<char>& reply) {
    ByteReader reader(request, length);
    uint32_t handle = reader.readU32();
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& entry : m_entries)
        if (entry.handle == handle) {
            reply.setCount(0);
            ByteWriter writer(reply);
            writer.writeU32(handle);
            writer.writeBytes(entry.serialised.data, entry.serialised.count);
            return true;
        }
    return false;
}

void PresenterCursors::buildRequest(uint32_t handle, Array<char>& out) {
    out.setCount(0);
    ByteWriter(out).writeU32(handle);
}

void PresenterCursors::parseReply(const void* reply, int length, uint32_t& handle, JuxCursor& cursor) {
    ByteReader reader(reply, length);
    handle = reader.readU32();
    cursor.deserialize(reader.current(), reader.remaining());
}

} // namespace velmio
