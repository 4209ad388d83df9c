#include "platform/x11/X11DamageTracker.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

namespace velmio {

X11DamageTracker::X11DamageTracker(Display* display, Window root, Log* log) : m_display(display) {
    if (!display)
        return;
    int damageEvent = 0, damageError = 0, fixesEvent = 0, fixesError = 0;
    int fixesMajor = 2, fixesMinor = 0, damageMajor = 1, damageMinor = 1;
    bool present = XDamageQueryExtension(display, &damageEvent, &damageError) &&
                   XFixesQueryExtension(display, &fixesEvent, &fixesError) &&
                   XFixesQueryVersion(display, &fixesMajor, &fixesMinor) && fixesMajor >= 2 &&
                   XDamageQueryVersion(display, &damageMajor, &damageMinor);
    if (!present) {
        if (log)
            log->log("X11: DAMAGE extension missing: an unchanged screen is read and compared at every capture");
        return;
    }
    X11ErrorTrap trap(display);
    // Non-empty reports only: at most one event per look, which takeDamage drains.
    m_damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    m_region = XFixesCreateRegion(display, nullptr, 0);
    if (trap.sync() != 0) {
        if (log)
            log->log("X11: the X server refused damage tracking: an unchanged screen is read at every capture");
        if (m_region)
            XFixesDestroyRegion(display, m_region);
        m_region = 0;
        m_damage = 0;
    }
}

X11DamageTracker::~X11DamageTracker() {
    if (!m_damage)
        return;
    X11ErrorTrap trap(m_display);
    XDamageDestroy(m_display, m_damage);
    XFixesDestroyRegion(m_display, m_region);
    trap.sync();
}

bool X11DamageTracker::takeDamage(const Rect& area) {
    if (!m_damage)
        return true;
    XDamageSubtract(m_display, m_damage, None, m_region);
    int count = 0;
    XRectangle* rects = XFixesFetchRegion(m_display, m_region, &count);
    bool touched = false;
    for (int i = 0; i < count && !touched; ++i)
        touched = area.intersects(Rect::fromSize(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    if (rects)
        XFree(rects);
    // The notices of damage: the region above said it all.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
    return touched;
}

} // namespace velmio
