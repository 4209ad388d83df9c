#include "app/core/desktop/KeyCombinationInjector.h"

#include "app/messages/KeyCombinationMessage.h"

#include "platform/IInputInjector.h"

namespace velmio {

namespace {

// X keysyms (X11/keysymdef.h).
constexpr uint32_t ControlL = 0xffe3;
constexpr uint32_t ShiftL = 0xffe1;
constexpr uint32_t AltL = 0xffe9;
constexpr uint32_t SuperL = 0xffeb;
constexpr uint32_t Delete = 0xffff;
constexpr uint32_t Escape = 0xff1b;
constexpr uint32_t F4 = 0xffc1;
constexpr uint32_t SmallE = 0x0065;

} // namespace

KeyCombinationInjector::KeyCombinationInjector(IInputInjector& injector, StartHold startHold)
    : m_injector(injector), m_startHold(std::move(startHold)) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { release(); });
    if (!m_startHold)
        m_startHold = [this](int ms) { m_timer.start(ms); };
}

KeyCombinationInjector::~KeyCombinationInjector() { release(); }

std::vector<uint32_t> KeyCombinationInjector::keysymsOf(int code) {
    using Key = KeyCombinationMessage;
    switch (code) {
    case Key::CtrlAltDel:
        return {ControlL, AltL, Delete};
    case Key::AltEsc:
        return {AltL, Escape};
    case Key::WinE:
        return {SuperL, SmallE};
    case Key::CtrlShiftEsc:
        return {ControlL, ShiftL, Escape};
    case Key::AltF4:
        return {AltL, F4};
    default:
        return {};
    }
}

KeyCombinationInjector::Result KeyCombinationInjector::inject(int code) {
    std::vector<uint32_t> keys = keysymsOf(code);
    if (keys.empty())
        return Result::Unknown;
    if (isHolding())
        return Result::Busy;
    for (uint32_t key : keys)
        m_injector.key(key, true);
    m_held = std::move(keys);
    m_startHold(kHoldMs);
    return Result::Pressed;
}

void KeyCombinationInjector::release() {
    m_timer.stop();
    std::vector<uint32_t> held = std::move(m_held);
    m_held.clear();
    for (auto key = held.rbegin(); key != held.rend(); ++key)
        m_injector.key(*key, false);
}

} // namespace velmio
