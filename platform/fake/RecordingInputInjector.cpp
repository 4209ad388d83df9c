#include "platform/fake/RecordingInputInjector.h"

namespace velmio {

void RecordingInputInjector::record(const Action& action) {
    actions.push_back(action);
    if (onAction)
        onAction(action);
}

void RecordingInputInjector::moveTo(int x, int y) { record(move(x, y)); }

void RecordingInputInjector::button(int b, bool down) { record(press(b, down)); }

void RecordingInputInjector::scroll(int notches) { record(wheel(notches)); }

bool RecordingInputInjector::key(uint32_t keysym, bool down) {
    if (m_unknown.count(keysym))
        return false;
    if (down)
        m_down.insert(keysym);
    else
        m_down.erase(keysym);
    record(keyAction(keysym, down));
    return true;
}

} // namespace velmio
