#include "platform/x11/X11CursorSource.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/extensions/Xfixes.h>

#include <algorithm>

namespace velmio {

// Large enough for any cursor a server hands out; a larger one is refused.
static constexpr int kMaxCursorSide = 1024;

X11CursorSource::X11CursorSource(Log* log, const char* displayName)
    : m_connection(displayName, "pointer shapes and positions", log) {
    if (!m_connection.isOpen())
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_hasFixes = XFixesQueryExtension(m_connection.display(), &eventBase, &errorBase) &&
                 XFixesQueryVersion(m_connection.display(), &major, &minor) && major >= 1;
    if (!m_hasFixes && log)
        log->log("X11: XFixes extension missing: viewers do not see the presenter's pointer shapes");
}

uint32_t X11CursorSource::unpremultiply(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return pixel;
    auto scale = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | scale(pixel >> 16 & 0xFF) << 16 | scale(pixel >> 8 & 0xFF) << 8 | scale(pixel & 0xFF);
}

bool X11CursorSource::currentCursor(CursorImage& image) {
    MutexLocker locker(m_connection.lock());
    image = CursorImage();
    if (!m_hasFixes)
        return false;
    X11ErrorTrap trap(m_connection.display());
    XFixesCursorImage* cursor = XFixesGetCursorImage(m_connection.display());
    trap.sync();
    if (!cursor)
        return false;
    bool ok = cursor->width > 0 && cursor->height > 0 && cursor->width <= kMaxCursorSide &&
              cursor->height <= kMaxCursorSide;
    if (ok) {
        image.width = cursor->width;
        image.height = cursor->height;
        image.hotspotX = cursor->xhot;
        image.hotspotY = cursor->yhot;
        image.serial = static_cast<uint32_t>(cursor->cursor_serial);
        int n = image.width * image.height;
        image.pixels.setCount(n);
        // Xlib hands the 32-bit pixels as unsigned longs.
        for (int i = 0; i < n; ++i)
            image.pixels.data[i] = unpremultiply(static_cast<uint32_t>(cursor->pixels[i]));
    }
    XFree(cursor);
    return ok;
}

bool X11CursorSource::cursorPosition(int& x, int& y) {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen())
        return false;
    Window rootReturn = 0, child = 0;
    int wx = 0, wy = 0;
    unsigned mask = 0;
    return XQueryPointer(m_connection.display(), m_connection.root(), &rootReturn, &child, &x, &y, &wx, &wy, &mask);
}

} // namespace velmio
