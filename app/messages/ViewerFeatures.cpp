#include "app/messages/ViewerFeatures.h"

#include "app/messages/PanelBlinkHook.h"
#include "app/messages/SettingsXml.h"

namespace velmio {

void ViewerFeatures::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    SettingsXml::addFlag(out, "FileTransfer", m_fileTransfer);
    SettingsXml::addFlag(out, "ParticipantList", m_participantList);
    SettingsXml::addFlag(out, "Recording", m_recording);
    SettingsXml::addFlag(out, "Notifications", m_notifications);
    SettingsXml::addFlag(out, "Pointer", m_pointer);
    SettingsXml::addFlag(out, "RemoteKeys", m_remoteKeys);
}

void ViewerFeatures::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    const ViewerFeatures before(*this);
    m_fileTransfer = SettingsXml::readFlag(element, "FileTransfer");
    m_participantList = SettingsXml::readFlag(element, "ParticipantList");
    m_recording = SettingsXml::readFlag(element, "Recording");
    m_notifications = SettingsXml::readFlag(element, "Notifications");
    m_pointer = SettingsXml::readFlag(element, "Pointer");
    m_remoteKeys = SettingsXml::readFlag(element, "RemoteKeys");
    if (m_fileTransfer != before.m_fileTransfer)
        PanelBlinkHook::notify(PanelId::FileTransfer, m_fileTransfer);
    if (m_participantList != before.m_participantList)
        PanelBlinkHook::notify(PanelId::ParticipantList, m_participantList);
}

} // namespace velmio
