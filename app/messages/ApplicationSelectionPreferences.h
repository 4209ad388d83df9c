#pragma once
// ApplicationSelectionPreferences: which parts of the presenter's screen viewers see at the
// start; element "ApplicationSelectionPreferences" with one child per flag, in this order:
// NewApplicationsAreVisible, DesktopIsVisible, TaskbarAndSystemAreVisible, WallpaperIsVisible,
// PalomirastevinIsVisible (defaults: NewApplicationsAreVisible yes, DesktopIsVisible yes,
// TaskbarAndSystemAreVisible yes, WallpaperIsVisible yes, PalomirastevinIsVisible no).
//
// A plain value, copied member-wise; one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

class ApplicationSelectionPreferences {
public:
    static constexpr const char* ElementName = "ApplicationSelectionPreferences";

    ApplicationSelectionPreferences() = default;

    bool newApplicationsAreVisible() const { return m_newApplicationsAreVisible; }
    void setNewApplicationsAreVisible(bool on) { m_newApplicationsAreVisible = on; }
    bool desktopIsVisible() const { return m_desktopIsVisible; }
    void setDesktopIsVisible(bool on) { m_desktopIsVisible = on; }
    bool taskbarAndSystemAreVisible() const { return m_taskbarAndSystemAreVisible; }
    void setTaskbarAndSystemAreVisible(bool on) { m_taskbarAndSystemAreVisible = on; }
    bool wallpaperIsVisible() const { return m_wallpaperIsVisible; }
    void setWallpaperIsVisible(bool on) { m_wallpaperIsVisible = on; }
    bool palomirastevinIsVisible() const { return m_palomirastevinIsVisible; }
    void setPalomirastevinIsVisible(bool on) { m_palomirastevinIsVisible = on; }

    // out becomes the element with every flag as "yes" or "no".
    void toXml(XmlNode& out) const;
    // Nothing unless element bears ElementName exactly; then every flag is read from its
    // child (a missing child reads as false).
    void fromXml(const XmlNode& element);

    bool operator==(const ApplicationSelectionPreferences& other) const = default;

private:
    bool m_newApplicationsAreVisible = true;
    bool m_desktopIsVisible = true;
    bool m_taskbarAndSystemAreVisible = true;
    bool m_wallpaperIsVisible = true;
    bool m_palomirastevinIsVisible = false;
};

} // namespace velmio
