#include "app/messages/PresenterFeatures.h"

#include "app/messages/PanelBlinkHook.h"
#include "app/messages/SettingsXml.h"

namespace velmio {

void PresenterFeatures::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    SettingsXml::addFlag(out, "FileTransfer", m_fileTransfer);
    SettingsXml::addFlag(out, "Whiteboard", m_whiteboard);
    SettingsXml::addFlag(out, "Recording", m_recording);
    SettingsXml::addFlag(out, "Notifications", m_notifications);
    SettingsXml::addFlag(out, "Chat", m_chat);
}

void PresenterFeatures::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    const PresenterFeatures before(*this);
    m_fileTransfer = SettingsXml::readFlag(element, "FileTransfer");
    m_whiteboard = SettingsXml::readFlag(element, "Whiteboard");
    m_recording = SettingsXml::readFlag(element, "Recording");
    m_notifications = SettingsXml::readFlag(element, "Notifications");
    m_chat = SettingsXml::readFlag(element, "Chat");
    if (m_chat != before.m_chat)
        PanelBlinkHook::notify(PanelId::Chat, m_chat);
}

} // namespace velmio
