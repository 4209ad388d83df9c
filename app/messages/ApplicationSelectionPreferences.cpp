#include "app/messages/ApplicationSelectionPreferences.h"

#include "app/messages/SettingsXml.h"

namespace velmio {

void ApplicationSelectionPreferences::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    SettingsXml::addFlag(out, "NewApplicationsAreVisible", m_newApplicationsAreVisible);
    SettingsXml::addFlag(out, "DesktopIsVisible", m_desktopIsVisible);
    SettingsXml::addFlag(out, "TaskbarAndSystemAreVisible", m_taskbarAndSystemAreVisible);
    SettingsXml::addFlag(out, "WallpaperIsVisible", m_wallpaperIsVisible);
    SettingsXml::addFlag(out, "PalomirastevinIsVisible", m_palomirastevinIsVisible);
}

void ApplicationSelectionPreferences::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    m_newApplicationsAreVisible = SettingsXml::readFlag(element, "NewApplicationsAreVisible");
    m_desktopIsVisible = SettingsXml::readFlag(element, "DesktopIsVisible");
    m_taskbarAndSystemAreVisible = SettingsXml::readFlag(element, "TaskbarAndSystemAreVisible");
    m_wallpaperIsVisible = SettingsXml::readFlag(element, "WallpaperIsVisible");
    m_palomirastevinIsVisible = SettingsXml::readFlag(element, "PalomirastevinIsVisible");
}

} // namespace velmio
