#pragma once
// SessionColours: the participant colours of the session at hand. A session this client
// starts brings a fresh colour manager; whoever needs a colour asks for the current one each
// time rather than keeping it.
//
// GUI thread only (the presenter's click-pointer thread asks through the controller's lookup,
// as before). Nothing throws.

#include "engine/protocol/ColorManager.h"

#include <memory>

namespace velmio {

class SessionColours {
public:
    SessionColours() : m_current(std::make_unique<ColorManager>()) {}

    ColorManager& current() const { return *m_current; }
    // A new session: every participant gets its colour afresh.
    void renew() { m_current = std::make_unique<ColorManager>(); }

private:
    std::unique_ptr<ColorManager> m_current;
};

} // namespace velmio
