#pragma once
// ICursorSource: the mouse pointer's shape and position.
//
// Implementations: X11CursorSource (XFixes) and FakeCursorSource. Any thread; an
// implementation serialises its own calls.

#include "platform/CursorImage.h"

namespace velmio {

class ICursorSource {
public:
    virtual ~ICursorSource() = default;

    // Fills image with the current pointer shape. False when it cannot be read (image is
    // then left empty). Throws MemoryException.
    virtual bool currentCursor(CursorImage& image) = 0;

    // The pointer's position in desktop coordinates; false when unknown.
    virtual bool cursorPosition(int& x, int& y) = 0;
};

} // namespace velmio
