#pragma once
// X11CursorSource: the pointer's shape through XFixes (the server hands out the current
// cursor image with its serial number, premultiplied; the source unpremultiplies it) and
// its position through a pointer query. Without XFixes no shape can be read: viewers then
// draw no presenter pointer shapes (logged once). Any thread; calls are serialised.

#include "platform/ICursorSource.h"
#include "platform/x11/X11Connection.h"

namespace velmio {

class Log;

class X11CursorSource : public ICursorSource {
public:
    explicit X11CursorSource(Log* log = nullptr, const char* displayName = nullptr);

    bool isOpen() const { return m_connection.isOpen(); }
    bool hasShapes() const { return m_hasFixes; }

    bool currentCursor(CursorImage& image) override;
    bool cursorPosition(int& x, int& y) override;

    // Turns one premultiplied 0xAARRGGBB pixel into straight alpha.
    static uint32_t unpremultiply(uint32_t pixel);

private:
    X11Connection m_connection;
    bool m_hasFixes = false;
};

} // namespace velmio
