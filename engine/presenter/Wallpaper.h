#pragma once
// Wallpaper: switches the desktop picture off while presenting and puts it back after.
//
// saveCurrent remembers the picture that is set; hide removes it; restore sets the
// remembered one again. While the picture is hidden by us, saving again keeps the
// remembered picture (the empty one now showing is ours, not the user's), and hiding
// without a saved picture saves first, so the user's picture is never lost. A picture
// that cannot be read is not remembered, and then restore changes nothing. The
// destructor restores. Used on the user-interface thread.

#include "foundation/text/String.h"

namespace velmio {

class IWallpaperSetting;

class Wallpaper {
public:
    // setting is not owned and must outlive the object.
    explicit Wallpaper(IWallpaperSetting& setting) : m_setting(setting) {}
    virtual ~Wallpaper();
    Wallpaper(const Wallpaper&) = delete;
    Wallpaper& operator=(const Wallpaper&) = delete;

    void saveCurrent();
    void hide();
    void restore();

    bool isSaved() const { return m_saved; }
    bool isHidden() const { return m_hidden; }
    const String& savedPath() const { return m_savedPath; }

private:
    IWallpaperSetting& m_setting;
    String m_savedPath;
    bool m_saved = false;
    bool m_hidden = false;
};

} // namespace velmio
