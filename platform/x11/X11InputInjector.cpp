#include "platform/x11/X11InputInjector.h"

#include "foundation/base/Log.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>

namespace velmio {

// More notches than this in one event are a malformed delta, not a wheel.
static constexpr int kMaxNotches = 50;

X11InputInjector::X11InputInjector(Log* log, const char* displayName) : m_connection(displayName, "remote input", log) {
    if (!m_connection.isOpen())
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_hasTest = XTestQueryExtension(m_connection.display(), &eventBase, &errorBase, &major, &minor);
    if (!m_hasTest && log)
        log->log("X11: XTEST extension missing: remote control cannot move the pointer, click or type");
}

void X11InputInjector::moveTo(int x, int y) {
    MutexLocker locker(m_connection.lock());
    if (!m_hasTest)
        return;
    XTestFakeMotionEvent(m_connection.display(), DefaultScreen(m_connection.display()), x, y, CurrentTime);
    XFlush(m_connection.display());
}

void X11InputInjector::button(int b, bool down) {
    MutexLocker locker(m_connection.lock());
    if (!m_hasTest || b < 1 || b > 3)
        return;
    XTestFakeButtonEvent(m_connection.display(), static_cast<unsigned>(b), down ? True : False, CurrentTime);
    XFlush(m_connection.display());
}

void X11InputInjector::scroll(int notches) {
    MutexLocker locker(m_connection.lock());
    if (!m_hasTest || notches == 0)
        return;
    unsigned wheelButton = notches > 0 ? 4 : 5;
    int n = std::min(std::abs(notches), kMaxNotches);
    for (int i = 0; i < n; ++i) {
        XTestFakeButtonEvent(m_connection.display(), wheelButton, True, CurrentTime);
        XTestFakeButtonEvent(m_connection.display(), wheelButton, False, CurrentTime);
    }
    XFlush(m_connection.display());
}

bool X11InputInjector::key(uint32_t keysym, bool down) {
    MutexLocker locker(m_connection.lock());
    if (!m_hasTest)
        return false;
    KeyCode code = XKeysymToKeycode(m_connection.display(), keysym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(m_connection.display(), code, down ? True : False, CurrentTime);
    XFlush(m_connection.display());
    return true;
}

bool X11InputInjector::isKeyDown(uint32_t keysym) {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen())
        return false;
    KeyCode code = XKeysymToKeycode(m_connection.display(), keysym);
    if (code == 0)
        return false;
    char keys[32] = {};
    XQueryKeymap(m_connection.display(), keys);
    return (keys[code / 8] >> (code % 8)) & 1;
}

} // namespace velmio
