#include "app/messages/UserFeatures.h"

#include "app/messages/SettingsXml.h"

namespace velmio {

void UserFeatures::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    SettingsXml::addFlag(out, "RemoteControlEnabled", m_remoteControlEnabled);
    SettingsXml::addFlag(out, "SwitchPresenterEnabled", m_switchPresenterEnabled);
    SettingsXml::addFlag(out, "PauseEnabled", m_pauseEnabled);
    SettingsXml::addFlag(out, "LockSessionEnabled", m_lockSessionEnabled);
    SettingsXml::addFlag(out, "URLPush", m_urlPush);
    SettingsXml::addFlag(out, "StatusSignals", m_statusSignals);
    SettingsXml::addFlag(out, "FileTransfer", m_fileTransfer);
    SettingsXml::addFlag(out, "Whiteboard", m_whiteboard);
    SettingsXml::addFlag(out, "Recording", m_recording);
    SettingsXml::addFlag(out, "Chat", m_chat);
    SettingsXml::addFlag(out, "Pointer", m_pointer);
    SettingsXml::addFlag(out, "ApplicationSelection", m_applicationSelection);
    SettingsXml::addFlag(out, "SessionLoginData", m_sessionLoginData);
}

void UserFeatures::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    m_remoteControlEnabled = SettingsXml::readFlag(element, "RemoteControlEnabled");
    m_switchPresenterEnabled = SettingsXml::readFlag(element, "SwitchPresenterEnabled");
    m_pauseEnabled = SettingsXml::readFlag(element, "PauseEnabled");
    m_lockSessionEnabled = SettingsXml::readFlag(element, "LockSessionEnabled");
    m_urlPush = SettingsXml::readFlag(element, "URLPush");
    m_statusSignals = SettingsXml::readFlag(element, "StatusSignals");
    m_fileTransfer = SettingsXml::readFlag(element, "FileTransfer");
    m_whiteboard = SettingsXml::readFlag(element, "Whiteboard");
    m_recording = SettingsXml::readFlag(element, "Recording");
    m_chat = SettingsXml::readFlag(element, "Chat");
    m_pointer = SettingsXml::readFlag(element, "Pointer");
    m_applicationSelection = SettingsXml::readFlag(element, "ApplicationSelection");
    m_sessionLoginData = SettingsXml::readFlag(element, "SessionLoginData");
}

} // namespace velmio
