#pragma once
// This configuration places no composition switch (X11 desktops have none a program may use).
// AeroManager: switches desktop composition off while presenting and restores it after. X11
// desktops have no composition switch a program may use, so this is the do-nothing form:
// composition counts as unavailable and every operation leaves the desktop alone. The
// controller calls it where a composing desktop would need it. GUI thread.

namespace velmio {

class AeroManager {
public:
    AeroManager() = default;
    virtual ~AeroManager() { restoreState(); }

    void loadLibrary() {}
    bool isCompositionAvailable() const { return false; }
    bool isCompositionEnabled() const { return false; }
    void setCompositionEnabled(bool) {}
    void saveState() {}
    void restoreState() {}
};

} // namespace velmio
