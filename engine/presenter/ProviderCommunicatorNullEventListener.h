#pragma once
// ProviderCommunicatorNullEventListener: the presenter engine's default listener. Every
// slot does nothing, except: the proxy-credential questions and filtersScreen answer
// false, isPointShared and isKeyInputShared answer true, and onClickPointer disposes of
// what it is given (the event at once, a pointer window through deleteLater, so from any
// thread). One shared instance (ProviderCommunicator::nullListener) serves every engine;
// any thread.

#include "engine/presenter/ProviderCommunicator.h"
#include "session/driver/NullSessionCallbacks.h"

namespace velmio {

class ProviderCommunicatorNullEventListener : public NullSessionCallbacks<ProviderCommunicator::EventListener> {
public:
    void onFilterScreen(VideoFrame*, Array<Rect>*) override {}
    bool filtersScreen() override { return false; }
    bool isPointShared(int, int) override { return true; }
    bool isKeyInputShared() override { return true; }
    void addOwnWindow(WindowId) override {}
    void removeOwnWindow(WindowId) override {}
    void onRemoteControlStopped() override {}
    void onRemoteControlRequested(int) override {}
    void onClickPointer(int type, ClickPointerEvent* event) override;
};

} // namespace velmio
