#pragma once
// PanelBlinkHook: how the settings records tell the user interface that a feature came
// or went. When a received PresenterFeatures or ViewerFeatures switches chat, file
// transfer or the participant list on, that panel's button starts blinking; off, it stops.
// The controller sets the callback once at start-up; until then nothing is told.
//
// Any thread may call set and notify; the callback runs on the thread that calls notify
// (the GUI thread, where the records are read), outside the hook's lock.

#include <functional>

namespace velmio {

class PanelBlinkHook {
public:
    // Panel ids of the main window.
    static constexpr int ParticipantListPanel = 0;
    static constexpr int FileTransferPanel = 9;
    static constexpr int ChatPanel = 12;

    using Callback = std::function<void(int panelId, bool blink)>;

    // Replaces the callback (an empty one: nothing is told).
    static void set(Callback callback);
    static void notify(int panelId, bool blink);
};

} // namespace velmio
