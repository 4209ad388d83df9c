#pragma once
// NoPayload: the codec of the kinds that carry nothing (the group-chat switches, the
// drawing right, the lock state, the watch answers...): sent empty; whatever arrives is
// ignored, so every payload decodes.
//
// A plain value; any thread.

#include <QByteArray>

#include <optional>

namespace velmio {

struct NoPayload {
    struct Value {
        bool operator==(const Value&) const = default;
    };
    static QByteArray encode(const Value&) { return QByteArray(); }
    static std::optional<Value> decode(const char*, int) { return Value{}; }
};

} // namespace velmio
