#pragma once
// ColorBytes: the byte form of a colour in the messages between participants (participant
// colours 'K' and 'O', whiteboard shapes 'I'): red, green, blue and alpha, each a big-endian
// 32-bit value of 0-255 (16 bytes).
//
// Any thread. Reads past the end throw FormatException (ByteReader).

#include "foundation/base/ByteReader.h"

#include <QColor>

#include <optional>

namespace velmio::ColorBytes {

constexpr int Length = 16;

// An invalid colour is written as opaque black.
void write(ByteWriter& writer, const QColor& color);
// Nothing when a component lies outside 0-255.
std::optional<QColor> readStrict(ByteReader& reader);
// Each component clamped into 0-255.
QColor readClamped(ByteReader& reader);

} // namespace velmio::ColorBytes
