#include "app/core/PanelBlinkHook.h"

#include <mutex>

namespace velmio {

namespace {

struct HookState {
    std::mutex mutex;
    PanelBlinkHook::Callback callback;
};

HookState& state() {
    static HookState s;
    return s;
}

} // namespace

void PanelBlinkHook::set(Callback callback) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().callback = std::move(callback);
}

void PanelBlinkHook::notify(int panelId, bool blink) {
    Callback callback;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        callback = state().callback;
    }
    if (callback)
        callback(panelId, blink);
}

} // namespace velmio
