#pragma once
// PanelBlinkHook: how the settings records tell the user interface that a feature came
// or went. When a received PresenterFeatures or ViewerFeatures switches chat, file
// transfer or the participant list on, that panel's button starts blinking; off, it stops.
// The controller sets the callback once at start-up; until then nothing is told.
//
// Any thread may call set and notify; the callback runs on the thread that calls notify
// (the GUI thread, where the records are read), outside the hook's lock.

#include "app/messages/PanelId.h"

#include <functional>

namespace velmio {

class PanelBlinkHook {
public:
    using Callback = std::function<void(PanelId panel, bool blink)>;

    // Replaces the callback (an empty one: nothing is told).
    static void set(Callback callback);
    static void notify(PanelId panel, bool blink);
};

} // namespace velmio
