#include "app/messages/PanelBlinkHook.h"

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

void PanelBlinkHook::notify(PanelId panel, bool blink) {
    Callback callback;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        callback = state().callback;
    }
    if (callback)
        callback(panel, blink);
}

} // namespace velmio
