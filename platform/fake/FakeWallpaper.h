#pragma once
// FakeWallpaper: a desktop picture setting held in memory, counting its changes.

#include "platform/IWallpaperSetting.h"

namespace velmio {

class FakeWallpaper : public IWallpaperSetting {
public:
    explicit FakeWallpaper(const String& path = String()) : path(path) {}

    String path;
    int changes = 0;
    bool unreadable = false;

    bool currentWallpaper(String& out) override {
        if (unreadable)
            return false;
        out = path;
        return true;
    }
    bool setWallpaper(const String& newPath) override {
        path = newPath;
        ++changes;
        return true;
    }
};

} // namespace velmio
