#pragma once
// ModuleKind<Codec>: one kind of module message as the code that travels (the subtype byte)
// tied to the codec of its payload, so that whoever sends it hands over a value of the
// payload's type and the bytes are made by the codec, here in app/messages. The kinds are
// named in ModuleSubtype; the table of who may send each and who handles it is the
// application's (ModuleKindTable).
//
// A codec is either a message type that encodes itself (value.encode(), Type::decode) or a
// struct that names its Value and has static encode and decode (HexTextPayload, WideText,
// XmlPayload, NoPayload). ModuleCodec<Codec> gives both one form:
//   using Value; static QByteArray encode(const Value&);
//   static std::optional<Value> decode(const char* data, int length);
//
// Constants and pure functions; any thread.

#include <QByteArray>

#include <optional>

namespace velmio {

template <class Codec>
struct ModuleKind {
    int code = 0;
    constexpr operator int() const { return code; }
};

// A message type that encodes itself.
template <class Codec>
struct ModuleCodec {
    using Value = Codec;
    static QByteArray encode(const Value& value) { return value.encode(); }
    static std::optional<Value> decode(const char* data, int length) { return Codec::decode(data, length); }
};

// A codec that names its value.
template <class Codec>
requires requires { typename Codec::Value; }
struct ModuleCodec<Codec> {
    using Value = typename Codec::Value;
    static QByteArray encode(const Value& value) { return Codec::encode(value); }
    static std::optional<Value> decode(const char* data, int length) { return Codec::decode(data, length); }
};

} // namespace velmio
