#include "app/messages/ProfileConfigurationPreferences.h"

#include "app/messages/SettingsXml.h"

namespace velmio {

void ProfileConfigurationPreferences::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    SettingsXml::addFlag(out, "InstantScreenBuildup", m_instantScreenBuildup);
    SettingsXml::addFlag(out, "SessionPassword", m_sessionPassword);
    SettingsXml::addFlag(out, "AutomaticallyStartRecording", m_automaticallyStartRecording);
}

void ProfileConfigurationPreferences::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    m_instantScreenBuildup = SettingsXml::readFlag(element, "InstantScreenBuildup");
    m_sessionPassword = SettingsXml::readFlag(element, "SessionPassword");
    m_automaticallyStartRecording = SettingsXml::readFlag(element, "AutomaticallyStartRecording");
}

} // namespace velmio
