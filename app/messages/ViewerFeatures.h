#pragma once
// ViewerFeatures: what viewers may do in the session; element "ViewerFeatures" with one child
// per flag, in this order: FileTransfer, ParticipantList, Recording, Notifications, Pointer,
// RemoteKeys (all true by default).
//
// Reading a received record tells PanelBlinkHook when FileTransfer or ParticipantList changes its value
// (on: that panel starts blinking; off: it stops).
//
// A plain value, copied member-wise; one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

class ViewerFeatures {
public:
    static constexpr const char* ElementName = "ViewerFeatures";

    ViewerFeatures() = default;

    bool fileTransfer() const { return m_fileTransfer; }
    void setFileTransfer(bool on) { m_fileTransfer = on; }
    bool participantList() const { return m_participantList; }
    void setParticipantList(bool on) { m_participantList = on; }
    bool recording() const { return m_recording; }
    void setRecording(bool on) { m_recording = on; }
    bool notifications() const { return m_notifications; }
    void setNotifications(bool on) { m_notifications = on; }
    bool pointer() const { return m_pointer; }
    void setPointer(bool on) { m_pointer = on; }
    bool remoteKeys() const { return m_remoteKeys; }
    void setRemoteKeys(bool on) { m_remoteKeys = on; }

    // out becomes the element with every flag as "yes" or "no".
    void toXml(XmlNode& out) const;
    // Nothing unless element bears ElementName exactly; then every flag is read from its
    // child (a missing child reads as false).
    void fromXml(const XmlNode& element);

    bool operator==(const ViewerFeatures& other) const = default;

private:
    bool m_fileTransfer = true;
    bool m_participantList = true;
    bool m_recording = true;
    bool m_notifications = true;
    bool m_pointer = true;
    bool m_remoteKeys = true;
};

} // namespace velmio
