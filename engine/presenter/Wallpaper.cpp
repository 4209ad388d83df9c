#include "engine/presenter/Wallpaper.h"

#include "platform/IWallpaperSetting.h"

namespace velmio {

Wallpaper::~Wallpaper() { restore(); }

void Wallpaper::saveCurrent() {
    if (m_hidden)
        return; // the picture showing now is the one we set
    String path;
    if (!m_setting.currentWallpaper(path))
        return;
    m_savedPath = path;
    m_saved = true;
}

void Wallpaper::hide() {
    if (!m_saved)
        saveCurrent();
    if (m_setting.setWallpaper(String()))
        m_hidden = true;
}

void Wallpaper::restore() {
    if (!m_saved)
        return;
    m_setting.setWallpaper(m_savedPath);
    m_saved = false;
    m_hidden = false;
}

} // namespace velmio
