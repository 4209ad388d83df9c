#include "platform/x11/X11PointerCover.h"

#include "platform/x11/X11ErrorTrap.h"
#include "platform/x11/X11WindowSource.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace velmio {

namespace {

constexpr long kCoverEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
// A cursor picture larger than this is not a cursor.
constexpr int kMaxCursorSide = 256;

unsigned buttonOf(unsigned xButton) {
    switch (xButton) {
    case Button1:
        return PointerEvent::Left;
    case Button2:
        return PointerEvent::Middle;
    case Button3:
        return PointerEvent::Right;
    default:
        return PointerEvent::NoButton; // the wheel and the extra buttons
    }
}

unsigned buttonsHeld(unsigned state) {
    unsigned held = PointerEvent::NoButton;
    if (state & Button1Mask)
        held |= PointerEvent::Left;
    if (state & Button2Mask)
        held |= PointerEvent::Middle;
    if (state & Button3Mask)
        held |= PointerEvent::Right;
    return held;
}

PointerEvent eventAt(PointerEvent::Kind kind, int x, int y, unsigned state) {
    PointerEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.buttons = buttonsHeld(state);
    event.shift = (state & ShiftMask) != 0;
    event.control = (state & ControlMask) != 0;
    event.alt = (state & Mod1Mask) != 0;
    return event;
}

unsigned int fontCursor(PointerShape shape) {
    switch (shape) {
    case PointerShape::Move:
        return XC_fleur;
    case PointerShape::ResizeVertical:
        return XC_sb_v_double_arrow;
    case PointerShape::ResizeHorizontal:
        return XC_sb_h_double_arrow;
    case PointerShape::ResizeFallingDiagonal:
        return XC_bottom_right_corner;
    case PointerShape::ResizeRisingDiagonal:
        return XC_bottom_left_corner;
    case PointerShape::Arrow:
        break;
    }
    return XC_left_ptr;
}

bool hostIsLittleEndian() {
    const uint16_t probe = 1;
    uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

} // namespace

X11PointerCover::X11PointerCover(Log* log, const char* displayName)
    : m_connection(displayName, "whiteboard pointer cover", log) {
    if (!isOpen())
        return;
    Display* d = m_connection.display();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_render = XRenderQueryExtension(d, &eventBase, &errorBase) && XRenderQueryVersion(d, &major, &minor) &&
               (major > 0 || minor >= 5);
}

X11PointerCover::~X11PointerCover() {
    if (!isOpen())
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    X11ErrorTrap trap(d);
    if (m_cover)
        XDestroyWindow(d, m_cover);
    if (m_cursor)
        XFreeCursor(d, m_cursor);
    trap.sync();
}

void X11PointerCover::placeUnder(WindowId overlayId, const std::vector<WindowId>& own) {
    if (!isOpen() || overlayId == 0)
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    X11ErrorTrap trap(d);
    const Window overlay = static_cast<Window>(overlayId);
    std::unordered_set<Window> holders;
    for (WindowId id : own) {
        // Only what the server shows: a window the toolkit hides is unmapped, and one it
        // does not know it shows (the tray maps the icon it holds) is viewable.
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, static_cast<Window>(id), &attributes) || attributes.map_state != IsViewable)
            continue;
        const Window top = X11WindowSource::topLevelOf(d, static_cast<Window>(id));
        if (top != 0 && top != overlay && top != m_cover)
            holders.insert(top);
    }
    Window lowest = 0;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!holders.empty() && XQueryTree(d, m_connection.root(), &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && lowest == 0; ++i) {
            if (!holders.count(children[i]))
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
                lowest = children[i];
        }
    }
    if (children)
        XFree(children);
    XWindowChanges changes{};
    unsigned int mask = CWStackMode;
    if (lowest != 0) {
        changes.sibling = lowest;
        changes.stack_mode = Below;
        mask |= CWSibling;
    } else {
        changes.stack_mode = Above;
    }
    // The cover first: the overlay then lies between it and the program's windows.
    if (m_cover)
        XConfigureWindow(d, m_cover, mask, &changes);
    XConfigureWindow(d, overlay, mask, &changes);
    trap.sync();
}

void X11PointerCover::makeCover(const Rect& area) {
    Display* d = m_connection.display();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = kCoverEvents;
    attributes.cursor = m_cursor;
    unsigned long mask = CWOverrideRedirect | CWEventMask;
    if (m_cursor)
        mask |= CWCursor;
    m_cover = XCreateWindow(d, m_connection.root(), area.left, area.top, static_cast<unsigned>(area.width()),
                            static_cast<unsigned>(area.height()), 0, 0, InputOnly, CopyFromParent, mask, &attributes);
    XStoreName(d, m_cover, "velmio pointer cover");
    // Made on top of every window: out of the way until placeUnder puts it in its place.
    XLowerWindow(d, m_cover);
}

void X11PointerCover::showCover(const Rect& area) {
    if (!isOpen() || area.isEmpty())
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    X11ErrorTrap trap(d);
    if (!m_cover)
        makeCover(area);
    else
        XMoveResizeWindow(d, m_cover, area.left, area.top, static_cast<unsigned>(area.width()),
                          static_cast<unsigned>(area.height()));
    XMapWindow(d, m_cover);
    if (trap.sync() != 0 && !m_shown) {
        // Refused (the server out of resources): the clicks go where they would anyway.
        XDestroyWindow(d, m_cover);
        m_cover = 0;
        return;
    }
    m_shown = true;
}

void X11PointerCover::hideCover() {
    if (!isOpen() || !m_cover || !m_shown)
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    X11ErrorTrap trap(d);
    XUnmapWindow(d, m_cover);
    trap.sync();
    m_shown = false;
}

void X11PointerCover::useCursor(Cursor cursor) {
    Display* d = m_connection.display();
    if (m_cover)
        XDefineCursor(d, m_cover, cursor);
    if (m_cursor)
        XFreeCursor(d, m_cursor);
    m_cursor = cursor;
    XFlush(d);
}

void X11PointerCover::setCoverCursor(const CursorImage& picture) {
    if (!isOpen())
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0) {
        useCursor(XCreateFontCursor(d, XC_left_ptr));
        return;
    }
    if (!m_render || w > kMaxCursorSide || h > kMaxCursorSide || picture.pixels.count < w * h) {
        useCursor(XCreateFontCursor(d, XC_pencil));
        return;
    }
    // RENDER takes premultiplied ARGB.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = picture.pixels[static_cast<int>(i)];
        const uint32_t a = p >> 24;
        auto scaled = [a](uint32_t c) { return (c * a + 127) / 255; };
        pixels[i] = (a << 24) | (scaled((p >> 16) & 0xff) << 16) | (scaled((p >> 8) & 0xff) << 8) | scaled(p & 0xff);
    }
    X11ErrorTrap trap(d);
    const Window root = m_connection.root();
    XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 32, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(w),
                                 static_cast<unsigned>(h), 32, w * 4);
    if (!image) {
        useCursor(XCreateFontCursor(d, XC_pencil));
        return;
    }
    image->byte_order = hostIsLittleEndian() ? LSBFirst : MSBFirst;
    const Pixmap pixmap = XCreatePixmap(d, root, static_cast<unsigned>(w), static_cast<unsigned>(h), 32);
    GC gc = XCreateGC(d, pixmap, 0, nullptr);
    XPutImage(d, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h));
    image->data = nullptr; // the pixels are the vector's
    XDestroyImage(image);
    XRenderPictFormat* format = XRenderFindStandardFormat(d, PictStandardARGB32);
    Cursor cursor = 0;
    if (format) {
        const Picture source = XRenderCreatePicture(d, pixmap, format, 0, nullptr);
        cursor = XRenderCreateCursor(d, source, static_cast<unsigned>(std::clamp(picture.hotspotX, 0, w - 1)),
                                     static_cast<unsigned>(std::clamp(picture.hotspotY, 0, h - 1)));
        XRenderFreePicture(d, source);
    }
    XFreeGC(d, gc);
    XFreePixmap(d, pixmap);
    if (trap.sync() != 0 || cursor == 0) {
        if (cursor)
            XFreeCursor(d, cursor);
        cursor = XCreateFontCursor(d, XC_pencil);
    }
    useCursor(cursor);
}

void X11PointerCover::setCoverCursor(PointerShape shape) {
    if (!isOpen())
        return;
    MutexLocker guard(m_connection.lock());
    useCursor(XCreateFontCursor(m_connection.display(), fontCursor(shape)));
}

int X11PointerCover::eventSource() const { return isOpen() ? ConnectionNumber(m_connection.display()) : -1; }

void X11PointerCover::takeEvents(const std::function<void(const PointerEvent&)>& handle) {
    if (!isOpen())
        return;
    std::vector<PointerEvent> events;
    {
        MutexLocker guard(m_connection.lock());
        Display* d = m_connection.display();
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (m_cover == 0 || e.xany.window != m_cover)
                continue;
            if (e.type == ButtonPress || e.type == ButtonRelease) {
                const unsigned button = buttonOf(e.xbutton.button);
                if (button == PointerEvent::NoButton)
                    continue;
                const bool press = e.type == ButtonPress;
                PointerEvent event = eventAt(press ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                                             e.xbutton.x_root, e.xbutton.y_root, e.xbutton.state);
                event.button = button;
                event.buttons = press ? (event.buttons | button) : (event.buttons & ~button);
                events.push_back(event);
            } else if (e.type == MotionNotify) {
                const PointerEvent event = eventAt(PointerEvent::Kind::Move, e.xmotion.x_root, e.xmotion.y_root,
                                                   e.xmotion.state);
                if (!events.empty() && events.back().kind == PointerEvent::Kind::Move)
                    events.back() = event;
                else
                    events.push_back(event);
            }
        }
    }
    // Without the lock: a handler may ask something of the cover.
    for (const PointerEvent& event : events)
        handle(event);
}

} // namespace velmio
