#pragma once
// PresenterFeatures: the features the presenter offers in the session; element
// "PresenterFeatures" with one child per flag, in this order: FileTransfer, Whiteboard,
// Recording, Notifications, Chat (all true by default).
//
// Reading a received record tells PanelBlinkHook when Chat changes its value
// (on: that panel starts blinking; off: it stops).
//
// A plain value, copied member-wise; one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

class PresenterFeatures {
public:
    static constexpr const char* ElementName = "PresenterFeatures";

    PresenterFeatures() = default;

    bool fileTransfer() const { return m_fileTransfer; }
    void setFileTransfer(bool on) { m_fileTransfer = on; }
    bool whiteboard() const { return m_whiteboard; }
    void setWhiteboard(bool on) { m_whiteboard = on; }
    bool recording() const { return m_recording; }
    void setRecording(bool on) { m_recording = on; }
    bool notifications() const { return m_notifications; }
    void setNotifications(bool on) { m_notifications = on; }
    bool chat() const { return m_chat; }
    void setChat(bool on) { m_chat = on; }

    // out becomes the element with every flag as "yes" or "no".
    void toXml(XmlNode& out) const;
    // Nothing unless element bears ElementName exactly; then every flag is read from its
    // child (a missing child reads as false).
    void fromXml(const XmlNode& element);

    bool operator==(const PresenterFeatures& other) const = default;

private:
    bool m_fileTransfer = true;
    bool m_whiteboard = true;
    bool m_recording = true;
    bool m_notifications = true;
    bool m_chat = true;
};

} // namespace velmio
