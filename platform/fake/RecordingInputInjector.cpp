#include "platform/fake/RecordingInputInjector.h"

namespace velmio {

void RecordingInputInjector::moveTo(int x, int y) { actions.push_back(move(x, y)); }

void RecordingInputInjector::button(int b, bool down) { actions.push_back(press(b, down)); }

void RecordingInputInjector::scroll(int notches) { actions.push_back(wheel(notches)); }

bool RecordingInputInjector::key(uint32_t keysym, bool down) {
    if (m_unknown.count(keysym))
        return false;
    actions.push_back(keyAction(keysym, down));
    if (down)
        m_down.insert(keysym);
    else
        m_down.erase(keysym);
    return true;
}

} // namespace velmio
