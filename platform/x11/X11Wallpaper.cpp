#include "platform/x11/X11Wallpaper.h"

#include "foundation/base/Log.h"

namespace velmio {

X11Wallpaper::X11Wallpaper(Log* log) {
    if (log)
        log->log("X11: no common wallpaper setting: hiding the wallpaper has no effect, viewers see it");
}

bool X11Wallpaper::currentWallpaper(String& path) {
    path.clear();
    return false;
}

bool X11Wallpaper::setWallpaper(const String&) { return false; }

} // namespace velmio
