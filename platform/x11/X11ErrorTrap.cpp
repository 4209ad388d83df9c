#include "platform/x11/X11ErrorTrap.h"

#include <mutex>
#include <vector>

namespace velmio {

namespace {

struct TrapRecord {
    Display* display;
    int errorCode;
};

// Never destroyed: a thread may still hold a trap while the program ends.
std::mutex& trapLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::vector<TrapRecord>& traps() {
    static std::vector<TrapRecord>* list = new std::vector<TrapRecord>;
    return *list;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : m_display(display) {
    if (!m_display)
        return;
    XSync(m_display, False); // errors of earlier requests are not ours
    std::lock_guard<std::mutex> guard(trapLock());
    traps().push_back({m_display, 0});
}

X11ErrorTrap::~X11ErrorTrap() {
    if (!m_display)
        return;
    XSync(m_display, False);
    std::lock_guard<std::mutex> guard(trapLock());
    auto& list = traps();
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (it->display == m_display) {
            list.erase(it);
            break;
        }
    }
}

int X11ErrorTrap::sync() {
    if (!m_display)
        return 0;
    XSync(m_display, False);
    std::lock_guard<std::mutex> guard(trapLock());
    for (auto it = traps().rbegin(); it != traps().rend(); ++it)
        if (it->display == m_display) {
            int code = it->errorCode;
            it->errorCode = 0;
            return code;
        }
    return 0;
}

void X11ErrorTrap::record(Display* display, int errorCode) {
    std::lock_guard<std::mutex> guard(trapLock());
    for (auto it = traps().rbegin(); it != traps().rend(); ++it)
        if (it->display == display) {
            if (it->errorCode == 0)
                it->errorCode = errorCode;
            return;
        }
}

} // namespace velmio
