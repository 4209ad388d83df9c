#pragma once
// UserFeatures: what the signed-in account may use (filled from its rights); element
// "UserFeatures" with one child per flag, in this order: RemoteControlEnabled,
// SwitchPresenterEnabled, PauseEnabled, LockSessionEnabled, URLPush, StatusSignals,
// FileTransfer, Whiteboard, Recording, Chat, Pointer, ApplicationSelection, SessionLoginData
// (all false by default).
//
// A plain value, copied member-wise; one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

class UserFeatures {
public:
    static constexpr const char* ElementName = "UserFeatures";

    UserFeatures() = default;

    bool remoteControlEnabled() const { return m_remoteControlEnabled; }
    void setRemoteControlEnabled(bool on) { m_remoteControlEnabled = on; }
    bool switchPresenterEnabled() const { return m_switchPresenterEnabled; }
    void setSwitchPresenterEnabled(bool on) { m_switchPresenterEnabled = on; }
    bool pauseEnabled() const { return m_pauseEnabled; }
    void setPauseEnabled(bool on) { m_pauseEnabled = on; }
    bool lockSessionEnabled() const { return m_lockSessionEnabled; }
    void setLockSessionEnabled(bool on) { m_lockSessionEnabled = on; }
    bool urlPush() const { return m_urlPush; }
    void setUrlPush(bool on) { m_urlPush = on; }
    bool statusSignals() const { return m_statusSignals; }
    void setStatusSignals(bool on) { m_statusSignals = on; }
    bool fileTransfer() const { return m_fileTransfer; }
    void setFileTransfer(bool on) { m_fileTransfer = on; }
    bool whiteboard() const { return m_whiteboard; }
    void setWhiteboard(bool on) { m_whiteboard = on; }
    bool recording() const { return m_recording; }
    void setRecording(bool on) { m_recording = on; }
    bool chat() const { return m_chat; }
    void setChat(bool on) { m_chat = on; }
    bool pointer() const { return m_pointer; }
    void setPointer(bool on) { m_pointer = on; }
    bool applicationSelection() const { return m_applicationSelection; }
    void setApplicationSelection(bool on) { m_applicationSelection = on; }
    bool sessionLoginData() const { return m_sessionLoginData; }
    void setSessionLoginData(bool on) { m_sessionLoginData = on; }

    // out becomes the element with every flag as "yes" or "no".
    void toXml(XmlNode& out) const;
    // Nothing unless element bears ElementName exactly; then every flag is read from its
    // child (a missing child reads as false).
    void fromXml(const XmlNode& element);

    bool operator==(const UserFeatures& other) const = default;

private:
    bool m_remoteControlEnabled = false;
    bool m_switchPresenterEnabled = false;
    bool m_pauseEnabled = false;
    bool m_lockSessionEnabled = false;
    bool m_urlPush = false;
    bool m_statusSignals = false;
    bool m_fileTransfer = false;
    bool m_whiteboard = false;
    bool m_recording = false;
    bool m_chat = false;
    bool m_pointer = false;
    bool m_applicationSelection = false;
    bool m_sessionLoginData = false;
};

} // namespace velmio
