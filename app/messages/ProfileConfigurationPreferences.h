#pragma once
// ProfileConfigurationPreferences: how a profile's session starts; element
// "ProfileConfigurationPreferences" with one child per flag, in this order:
// InstantScreenBuildup, SessionPassword, AutomaticallyStartRecording (all false by default).
//
// A plain value, copied member-wise; one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

class ProfileConfigurationPreferences {
public:
    static constexpr const char* ElementName = "ProfileConfigurationPreferences";

    ProfileConfigurationPreferences() = default;

    bool instantScreenBuildup() const { return m_instantScreenBuildup; }
    void setInstantScreenBuildup(bool on) { m_instantScreenBuildup = on; }
    bool sessionPassword() const { return m_sessionPassword; }
    void setSessionPassword(bool on) { m_sessionPassword = on; }
    bool automaticallyStartRecording() const { return m_automaticallyStartRecording; }
    void setAutomaticallyStartRecording(bool on) { m_automaticallyStartRecording = on; }

    // out becomes the element with every flag as "yes" or "no".
    void toXml(XmlNode& out) const;
    // Nothing unless element bears ElementName exactly; then every flag is read from its
    // child (a missing child reads as false).
    void fromXml(const XmlNode& element);

    bool operator==(const ProfileConfigurationPreferences& other) const = default;

private:
    bool m_instantScreenBuildup = false;
    bool m_sessionPassword = false;
    bool m_automaticallyStartRecording = false;
};

} // namespace velmio
