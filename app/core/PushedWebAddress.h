#pragma once
// PushedWebAddress: what may be opened of a web address another participant pushed ('<').
// The address is shown as plain text; only an http or https address with a host is opened,
// and only after the user said yes. Anything else (local files, other schemes, text that is
// not an address) is shown and never opened.
//
// Pure; any thread.

#include <QString>
#include <QUrl>

#include <optional>

namespace velmio {

class PushedWebAddress {
public:
    // The address to open, or nothing when it must not be opened.
    static std::optional<QUrl> openable(const QString& text);
};

} // namespace velmio
