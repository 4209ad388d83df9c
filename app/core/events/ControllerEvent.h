#pragma once
// ControllerEvent: one record of the controller's event queue. Worker threads and the
// listeners build it, the queue carries it to the GUI thread, where one handler runs and the
// record is deleted. {type, a, b} are the event's two values; sender is the participant the
// relay reported as the sender (0 when the event has none); kind is the module message kind
// it was made of (0: it was not made of one; ModuleKindTable); bytes is the size of what a
// participant sent to make it (the queue bounds a sender's waiting bytes with it); payload is
// whatever the handler needs beyond two numbers, as a typed value (a decoded module message,
// a participant record, a finished web request, a text), owned by the record, so a record
// dropped unhandled frees it too. ControllerEventType.h says what each type carries.
//
// A record belongs to one thread at a time; it is never shared.

#include <cstdint>
#include <memory>
#include <utility>

namespace velmio {

class ControllerEvent {
public:
    // The base of every payload; holders derive from it through Holder<T>.
    class Payload {
    public:
        virtual ~Payload() = default;
    };
    template <class T>
    class Holder : public Payload {
    public:
        explicit Holder(T v) : value(std::move(v)) {}
        T value;
    };

    ControllerEvent(int eventType, int64_t first = 0, int64_t second = 0, int eventSender = 0)
        : type(eventType), a(first), b(second), sender(eventSender) {}
    ControllerEvent(const ControllerEvent&) = delete;
    ControllerEvent& operator=(const ControllerEvent&) = delete;

    // Stores a payload of type T (replacing any earlier one); returns this record.
    template <class T>
    ControllerEvent& carry(T value) {
        payload = std::make_unique<Holder<T>>(std::move(value));
        return *this;
    }
    // The payload when it is a T, else null. Owned by the record.
    template <class T>
    T* payloadAs() {
        auto* holder = dynamic_cast<Holder<T>*>(payload.get());
        return holder ? &holder->value : nullptr;
    }
    // Moves the payload's T out (a default T when there is none or it is another type).
    template <class T>
    T take() {
        T* value = payloadAs<T>();
        return value ? std::move(*value) : T();
    }

    int type;
    int64_t a;
    int64_t b;
    int sender;
    int kind = 0;
    int64_t bytes = 0;
    std::unique_ptr<Payload> payload;
};

} // namespace velmio
