#include "app/core/desktop/KeyCombinationInjector.h"

#include "app/messages/KeyCombinationMessage.h"

#include "platform/IInputInjector.h"

#include <chrono>
#include <thread>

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

constexpr int HoldMs = 100;

} // namespace

KeyCombinationInjector::KeyCombinationInjector(IInputInjector& injector, Sleep sleep)
    : m_injector(injector), m_sleep(std::move(sleep)) {
    if (!m_sleep)
        m_sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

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

bool KeyCombinationInjector::inject(int code) {
    std::vector<uint32_t> keys = keysymsOf(code);
    if (keys.empty())
        return false;
    for (uint32_t key : keys)
        m_injector.key(key, true);
    m_sleep(HoldMs);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        m_injector.key(*key, false);
    return true;
}

} // namespace velmio
