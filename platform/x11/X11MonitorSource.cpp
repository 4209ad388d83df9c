#include "platform/x11/X11MonitorSource.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/extensions/Xrandr.h>

namespace velmio {

X11MonitorSource::X11MonitorSource(Log* log, const char* displayName) : m_connection(displayName, "monitor list", log) {
    if (!m_connection.isOpen())
        return;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(m_connection.display(), &eventBase, &errorBase) ||
        !XRRQueryVersion(m_connection.display(), &m_randrMajor, &m_randrMinor) ||
        (m_randrMajor == 1 && m_randrMinor < 2)) {
        m_randrMajor = m_randrMinor = 0;
        if (log)
            log->log("X11: XRandR extension missing: the whole screen counts as one monitor");
    }
}

Rect X11MonitorSource::desktopBounds() {
    MutexLocker locker(m_connection.lock());
    return m_connection.rootBounds();
}

bool X11MonitorSource::listRandrMonitors(Array<MonitorGeometry>& out) {
    if (m_randrMajor < 1 || (m_randrMajor == 1 && m_randrMinor < 5))
        return false;
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy);
    int n = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(dpy, m_connection.root(), True, &n);
    trap.sync();
    if (!monitors)
        return false;
    for (int i = 0; i < n; ++i) {
        if (monitors[i].width <= 0 || monitors[i].height <= 0)
            continue;
        MonitorGeometry m;
        m.geometry = Rect::fromSize(monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height);
        m.primary = monitors[i].primary != 0;
        out.add(m);
    }
    XRRFreeMonitors(monitors);
    return out.count > 0;
}

bool X11MonitorSource::listRandrCrtcs(Array<MonitorGeometry>& out) {
    if (m_randrMajor < 1)
        return false;
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(dpy, m_connection.root());
    if (!resources) {
        trap.sync();
        return false;
    }
    RROutput primary = XRRGetOutputPrimary(dpy, m_connection.root());
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy, resources, resources->crtcs[i]);
        if (!crtc)
            continue;
        if (crtc->mode != None && crtc->width > 0 && crtc->height > 0) {
            MonitorGeometry m;
            m.geometry = Rect::fromSize(crtc->x, crtc->y, static_cast<int>(crtc->width),
                                        static_cast<int>(crtc->height));
            for (int o = 0; o < crtc->noutput; ++o)
                if (crtc->outputs[o] == primary)
                    m.primary = true;
            out.add(m);
        }
        XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(resources);
    trap.sync();
    return out.count > 0;
}

void X11MonitorSource::listMonitors(Array<MonitorGeometry>& out) {
    MutexLocker locker(m_connection.lock());
    out.setCount(0);
    if (m_connection.isOpen() && !listRandrMonitors(out)) {
        out.setCount(0);
        listRandrCrtcs(out);
    }
    if (out.count == 0) {
        MonitorGeometry whole;
        whole.geometry = m_connection.rootBounds();
        whole.primary = true;
        out.add(whole);
        return;
    }
    bool anyPrimary = false;
    for (const MonitorGeometry& m : out)
        anyPrimary = anyPrimary || m.primary;
    if (!anyPrimary)
        out.data[0].primary = true;
}

} // namespace velmio
