#pragma once
// X11Wallpaper: X11 has no common desktop picture setting (each desktop environment keeps
// its own), so this backend reads no picture and changes nothing. Making it logs once that
// the wallpaper stays visible to viewers.

#include "platform/IWallpaperSetting.h"

namespace velmio {

class Log;

class X11Wallpaper : public IWallpaperSetting {
public:
    explicit X11Wallpaper(Log* log = nullptr);

    // Always false: nothing can be read.
    bool currentWallpaper(String& path) override;
    // Always false: nothing is changed.
    bool setWallpaper(const String& path) override;
};

} // namespace velmio
