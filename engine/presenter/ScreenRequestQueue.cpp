#include "engine/presenter/ScreenRequestQueue.h"

#include "session/wire/SessionCodes.h"

namespace velmio {

bool ScreenRequestQueue::add(int code, uint8_t id) {
    if (code != ScreenCode::REQ_FULL_SCREEN && code != ScreenCode::REQ_SCREEN_UPDATE)
        return false;
    for (Request& waiting : m_waiting)
        if (waiting.id == id) {
            if (code == ScreenCode::REQ_FULL_SCREEN)
                waiting.code = code;
            return true;
        }
    m_waiting.push_back(Request{code, id});
    return true;
}

bool ScreenRequestQueue::hasFullScreenRequest() const {
    for (const Request& waiting : m_waiting)
        if (waiting.code == ScreenCode::REQ_FULL_SCREEN)
            return true;
    return false;
}

ScreenRequestQueue::Request ScreenRequestQueue::takeNext() {
    auto next = m_waiting.begin();
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it)
        if (it->code == ScreenCode::REQ_FULL_SCREEN) {
            next = it;
            break;
        }
    Request request = *next;
    m_waiting.erase(next);
    return request;
}

void ScreenRequestQueue::fullScreenSent() {
    for (Request& waiting : m_waiting)
        waiting.code = ScreenCode::REQ_SCREEN_UPDATE;
}

} // namespace velmio
