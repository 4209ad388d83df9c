#pragma once
// X11MonitorSource: the monitors of the X screen, read through XRandR (monitor objects of
// version 1.5, else the active CRTCs of 1.2). Without XRandR, or when it reports nothing,
// the whole screen is one monitor; that is logged once when the source is made. Any
// thread; calls are serialised by the connection's lock.

#include "platform/IMonitorSource.h"
#include "platform/x11/X11Connection.h"

namespace velmio {

class Log;

class X11MonitorSource : public IMonitorSource {
public:
    explicit X11MonitorSource(Log* log = nullptr, const char* displayName = nullptr);

    bool isOpen() const { return m_connection.isOpen(); }

    void listMonitors(Array<MonitorGeometry>& out) override;
    Rect desktopBounds() override;

private:
    bool listRandrMonitors(Array<MonitorGeometry>& out);
    bool listRandrCrtcs(Array<MonitorGeometry>& out);

    X11Connection m_connection;
    int m_randrMajor = 0;
    int m_randrMinor = 0;
};

} // namespace velmio
