#pragma once
// IWallpaperSetting: the desktop picture setting.
//
// Implementations: X11Wallpaper (no common setting exists on X11: reads nothing, changes
// nothing) and FakeWallpaper. Called on the user-interface thread.

#include "foundation/text/String.h"

namespace velmio {

class IWallpaperSetting {
public:
    virtual ~IWallpaperSetting() = default;

    // The current picture's file path (UTF-8); empty for none. False when it cannot be read.
    virtual bool currentWallpaper(String& path) = 0;
    // Sets the picture (empty path: no picture) and redraws the desktop. Failures are
    // ignored by the callers; the result says whether it took effect.
    virtual bool setWallpaper(const String& path) = 0;
};

} // namespace velmio
