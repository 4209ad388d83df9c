#pragma once
// The X11 implementations of the platform objects, each with its own connection to the
// display named by $DISPLAY. Without a display every object is made anyway (each logs what
// it lost) and does nothing; making the platform logs one line saying what the program
// cannot do then. GUI thread; the objects serialise their own calls. Only the factories are
// declared here, so that their callers do not see Xlib's headers and macros.

#include "platform/DesktopPlatform.h"

#include <memory>

namespace velmio {

class Log;

// The X11 platform of the running program; log may be null.
std::unique_ptr<DesktopPlatform> makeX11DesktopPlatform(Log* log);
// An XTest injector of its own (the controller's, for key combinations); log may be null.
std::unique_ptr<IInputInjector> makeX11InputInjector(Log* log);

} // namespace velmio
