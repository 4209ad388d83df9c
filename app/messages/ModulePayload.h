#pragma once
// What every module-message decoder shares: the largest payload it reads, and the rule
// for numbers inside text payloads (a malformed number reads as 0).
//
// Pure functions; any thread.

#include <QString>

namespace velmio {

namespace ModulePayload {

// A payload larger than this (or of negative length) is refused whole. The relay's packet
// budget bounds what can arrive; a logo of 2048 x 2048 pixels fits.
constexpr int MaxLength = 32 * 1024 * 1024;
// The largest payload of the kinds that carry a few numbers, a colour or a short XML text
// (or nothing): a message beyond its kind's largest payload is dropped before it is
// inflated further (ModuleKindTable).
constexpr int SmallLength = 4 * 1024;
// The largest settings document (the session settings as XML).
constexpr int DocumentLength = 1024 * 1024;

inline bool isAcceptableLength(const char* data, int length) {
    return length >= 0 && length <= MaxLength && (data || length == 0);
}

// The text as a decimal int (optional "-", digits only, within int); 0 otherwise.
int decimalOrZero(const QString& text);

} // namespace ModulePayload

} // namespace velmio
