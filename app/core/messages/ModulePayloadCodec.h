#pragma once
// ModulePayloadCodec: the codec of one module message kind as the table of kinds holds it,
// whatever the payload's type: it decodes a payload into the typed value an event carries,
// tells whom that value is about (for the sender check), and re-encodes a payload (a decoded
// value encoded again: what the tests compare with the bytes that came). The bytes
// themselves are made and read by the kind's codec in app/messages (ModuleCodec).
//
// One immutable instance per codec type (of<Codec>()); any thread. Nothing is thrown.

#include "app/core/events/ControllerEvent.h"
#include "app/messages/ModuleKind.h"
#include "app/messages/ModuleSubject.h"

#include <QByteArray>

#include <optional>

namespace velmio {

class ModulePayloadCodec {
public:
    virtual ~ModulePayloadCodec() = default;

    // The payload decoded into the event's payload (replacing any); false, with the event
    // unchanged, when it does not decode.
    virtual bool decodeInto(ControllerEvent& event, const char* data, int length) const = 0;
    // Whom the event's value is about (nobody when it carries no value of this codec's type).
    virtual ModuleSubject subjectOf(ControllerEvent& event) const = 0;
    // The payload decoded and encoded again; nothing when it does not decode.
    virtual std::optional<QByteArray> reencoded(const char* data, int length) const = 0;

    template <class Codec>
    static const ModulePayloadCodec& of();
};

template <class Codec>
class TypedModulePayloadCodec final : public ModulePayloadCodec {
public:
    using Form = ModuleCodec<Codec>;
    using Value = typename Form::Value;

    bool decodeInto(ControllerEvent& event, const char* data, int length) const override {
        std::optional<Value> value = Form::decode(data, length);
        if (!value)
            return false;
        event.carry(std::move(*value));
        return true;
    }
    ModuleSubject subjectOf(ControllerEvent& event) const override {
        if constexpr (requires(const Value& v) { v.subject(); }) {
            if (const Value* value = event.payloadAs<Value>())
                return value->subject();
        }
        return {};
    }
    std::optional<QByteArray> reencoded(const char* data, int length) const override {
        std::optional<Value> value = Form::decode(data, length);
        if (!value)
            return std::nullopt;
        return Form::encode(*value);
    }
};

template <class Codec>
const ModulePayloadCodec& ModulePayloadCodec::of() {
    static const TypedModulePayloadCodec<Codec> codec;
    return codec;
}

} // namespace velmio
