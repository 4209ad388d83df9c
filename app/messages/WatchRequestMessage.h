#pragma once
// WatchRequestMessage: a watch request (2) or watch-and-control request (3) another client's
// presenter sends: XML text whose optional child "screen_colors" is the picture
// quality (decimal 0-255) the viewer is to use.
//
// A plain value; any thread.

#include <QByteArray>

#include <optional>

namespace velmio {

struct WatchRequestMessage {
    std::optional<int> screenColors;

    // An element with the child "screen_colors" when the mode is set.
    QByteArray encode() const;
    // Always a request: a payload that is not XML, or whose mode is absent or malformed,
    // asks for no picture quality.
    static std::optional<WatchRequestMessage> decode(const char* data, int length);

    bool operator==(const WatchRequestMessage&) const = default;
};

} // namespace velmio
