#include "engine/presenter/RemoteControlPlayer.h"

#include "engine/presenter/InputDesktop.h"
#include "engine/protocol/InputBatch.h"
#include "foundation/base/Log.h"
#include "platform/IInputInjector.h"
#include "platform/VirtualKeys.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace velmio {

RemoteControlPlayer::RemoteControlPlayer(IInputInjector& injector, Log* log, Clock clock)
    : m_injector(injector), m_log(log), m_clock(std::move(clock)) {}

int64_t RemoteControlPlayer::now() const {
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RemoteControlPlayer::clear() {
    m_deadline.store(0);
    m_budget = kMaxBurstEvents;
    m_budgetAt = 0;
}

int RemoteControlPlayer::budgetNow() {
    const int64_t t = now();
    if (m_budgetAt == 0 || t < m_budgetAt) { // the first batch, or the clock went back
        m_budgetAt = t;
        return m_budget;
    }
    const int64_t gained = (t - m_budgetAt) * kMaxEventsPerSecond / 1000;
    if (gained <= 0)
        return m_budget;
    if (m_budget + gained >= kMaxBurstEvents) {
        m_budget = kMaxBurstEvents;
        m_budgetAt = t;
    } else {
        m_budget += static_cast<int>(gained);
        m_budgetAt += gained * 1000 / kMaxEventsPerSecond; // the rest of a millisecond counts later
    }
    return m_budget;
}

bool RemoteControlPlayer::isRelease(const ControlEvent& e) const {
    switch (e.message) {
    case ControlEvent::KeyUp:
    case ControlEvent::SystemKeyUp: {
        if (e.wParam <= 0 || e.wParam > 0xFF)
            return false;
        const uint32_t keysym = keysymForVirtualKey(e.wParam, (e.lParam & ControlEvent::kExtendedKey) != 0);
        return keysym != 0 && m_heldKeys.count(keysym) != 0;
    }
    case ControlEvent::LeftUp:
        return m_heldButtons[IInputInjector::LeftButton];
    case ControlEvent::RightUp:
        return m_heldButtons[IInputInjector::RightButton];
    case ControlEvent::MiddleUp:
        return m_heldButtons[IInputInjector::MiddleButton];
    default:
        return false;
    }
}

bool RemoteControlPlayer::hasRecentInput() const {
    int64_t deadline = m_deadline.load();
    return deadline != 0 && now() < deadline;
}

void RemoteControlPlayer::play(const void* batch, int length, int zoomPercent) {
    try {
        InputBatch::parse(batch, length, m_events);
    } catch (const FormatException&) {
        if (m_log && m_refusalLog.allow(m_log, 0, "controller"))
            m_log->log("RemoteControlPlayer: malformed or oversized input batch of %d bytes dropped", length);
        return;
    }
    if (m_events.count == 0)
        return;
    m_deadline.store(now() + kRecentInputMs);
    if (zoomPercent > 0 && zoomPercent != 100) {
        // Picture coordinates back to desktop size; key events carry no position.
        for (ControlEvent& e : m_events) {
            if (!e.isMouse())
                continue;
            uint32_t x = static_cast<uint32_t>(e.x()) * 100 / static_cast<uint32_t>(zoomPercent);
            uint32_t y = static_cast<uint32_t>(e.y()) * 100 / static_cast<uint32_t>(zoomPercent);
            e.lParam = static_cast<int32_t>((y & 0xFFFF) << 16 | (x & 0xFFFF));
        }
    }
    if (!lastInputDesktopOurs()) {
        if (m_log)
            m_log->log("RemoteControlPlayer: the input desktop is not ours; %d event(s) dropped", m_events.count);
        return;
    }
    Rect area = m_sharedArea ? m_sharedArea() : Rect::fromSize(0, 0, 65536, 65536);
    m_batchNotches = 0;
    int replayed = 0;
    int dropped = 0;
    budgetNow();
    for (const ControlEvent& e : m_events) {
        if (m_listener && !m_listener->mayReplayGoOn()) {
            if (m_log)
                m_log->log("RemoteControlPlayer: replay ended after %d of %d event(s)", replayed, m_events.count);
            break;
        }
        if (m_budget > 0) {
            --m_budget;
        } else if (!isRelease(e)) {
            ++dropped;
            continue;
        }
        replay(e, area);
        ++replayed;
    }
    if (dropped > 0 && m_log && m_overrunLog.allow(m_log, 0, "controller"))
        m_log->log("RemoteControlPlayer: %d of %d event(s) dropped: more than a person could have typed and moved",
                   dropped, m_events.count);
}

void RemoteControlPlayer::replay(const ControlEvent& e, const Rect& area) {
    switch (e.message) {
    case ControlEvent::KeyDown:
    case ControlEvent::SystemKeyDown:
        keyEvent(e, true);
        break;
    case ControlEvent::KeyUp:
    case ControlEvent::SystemKeyUp:
        keyEvent(e, false);
        break;
    case ControlEvent::MouseMove: {
        if (area.isEmpty())
            break;
        int x = std::clamp(area.left + e.x(), area.left, area.right);
        int y = std::clamp(area.top + e.y(), area.top, area.bottom);
        m_injector.moveTo(x, y);
        break;
    }
    case ControlEvent::LeftDown:
        buttonEvent(e, area, IInputInjector::LeftButton, true);
        break;
    case ControlEvent::LeftUp:
        buttonEvent(e, area, IInputInjector::LeftButton, false);
        break;
    case ControlEvent::LeftDoubleClick:
        doubleClick(e, area, IInputInjector::LeftButton);
        break;
    case ControlEvent::RightDown:
        buttonEvent(e, area, IInputInjector::RightButton, true);
        break;
    case ControlEvent::RightUp:
        buttonEvent(e, area, IInputInjector::RightButton, false);
        break;
    case ControlEvent::RightDoubleClick:
        doubleClick(e, area, IInputInjector::RightButton);
        break;
    case ControlEvent::MiddleDown:
        buttonEvent(e, area, IInputInjector::MiddleButton, true);
        break;
    case ControlEvent::MiddleUp:
        buttonEvent(e, area, IInputInjector::MiddleButton, false);
        break;
    case ControlEvent::Wheel:
        wheel(e, area);
        break;
    default: // middle double click and unknown messages: nothing
        break;
    }
}

bool RemoteControlPlayer::mousePoint(const ControlEvent& e, const Rect& area, int& x, int& y) const {
    x = area.left + e.x();
    y = area.top + e.y();
    return area.contains(x, y);
}

bool RemoteControlPlayer::mouseAllowed(int x, int y) { return !m_listener || m_listener->isInputAllowed(x, y); }

void RemoteControlPlayer::keyEvent(const ControlEvent& e, bool down) {
    if (e.wParam <= 0 || e.wParam > 0xFF)
        return;
    uint32_t keysym = keysymForVirtualKey(e.wParam, (e.lParam & ControlEvent::kExtendedKey) != 0);
    if (keysym == 0)
        return;
    bool held = m_heldKeys.count(keysym) != 0;
    if (!(held && !down) && m_listener && !m_listener->isKeyInputAllowed())
        return;
    if (down) {
        if (m_injector.isKeyDown(keysym))
            return; // already down: a repeat, or the presenter holds it
        if (m_injector.key(keysym, true))
            m_heldKeys.insert(keysym);
    } else {
        m_injector.key(keysym, false);
        m_heldKeys.erase(keysym);
    }
}

void RemoteControlPlayer::buttonEvent(const ControlEvent& e, const Rect& area, int button, bool down) {
    int x = 0, y = 0;
    bool inside = mousePoint(e, area, x, y);
    if (!down && m_heldButtons[button]) { // letting go is always allowed
        if (inside)
            m_injector.moveTo(x, y);
        m_injector.button(button, false);
        m_heldButtons[button] = false;
        return;
    }
    if (!inside || !mouseAllowed(x, y))
        return;
    m_injector.moveTo(x, y);
    m_injector.button(button, down);
    m_heldButtons[button] = down;
}

void RemoteControlPlayer::doubleClick(const ControlEvent& e, const Rect& area, int button) {
    int x = 0, y = 0;
    if (!mousePoint(e, area, x, y) || !mouseAllowed(x, y))
        return;
    m_injector.moveTo(x, y);
    for (int i = 0; i < 2; ++i) {
        m_injector.button(button, true);
        m_injector.button(button, false);
    }
    m_heldButtons[button] = false;
}

void RemoteControlPlayer::wheel(const ControlEvent& e, const Rect& area) {
    int x = 0, y = 0;
    if (!mousePoint(e, area, x, y) || !mouseAllowed(x, y))
        return;
    int delta = static_cast<int16_t>(static_cast<uint32_t>(e.wParam) >> 16);
    m_injector.moveTo(x, y);
    m_wheelRemainder += delta;
    int notches = m_wheelRemainder / ControlEvent::kWheelNotch;
    m_wheelRemainder -= notches * ControlEvent::kWheelNotch;
    // What is beyond the batch's budget is dropped, not carried into the next batch.
    const int left = kMaxWheelNotchesPerBatch - m_batchNotches;
    notches = std::clamp(notches, -left, left);
    m_batchNotches += std::abs(notches);
    if (notches != 0)
        m_injector.scroll(notches);
}

void RemoteControlPlayer::releaseModifierKeys() {
    for (uint32_t keysym : m_heldKeys)
        m_injector.key(keysym, false);
    m_heldKeys.clear();
    for (int button = 1; button <= 3; ++button)
        if (m_heldButtons[button]) {
            m_injector.button(button, false);
            m_heldButtons[button] = false;
        }
    m_wheelRemainder = 0;
}

} // namespace velmio
