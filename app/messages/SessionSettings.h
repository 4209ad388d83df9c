#pragma once
// SessionSettings: the feature switches of the current session, owned by the controller.
// Filled from the chosen profile when a session starts, edited by the in-session settings,
// sent to each joining viewer (compact XML, module message 21) and replaced on the viewer
// by what the presenter sends.
//
// Element "SessionSettings" with, in order: PresenterFeatures, ViewerFeatures,
// ProfileConfigurationPreferences, ApplicationSelectionPreferences, "picture_quality",
// UserFeatures. The reader takes the children in any order and skips unknown ones.
//
// A plain value of the GUI thread, but for the picture quality: the presenter's frame filter
// reads it on the screen thread, so it is an atomic (one copy for both).

#include "app/messages/ApplicationSelectionPreferences.h"
#include "app/messages/PresenterFeatures.h"
#include "app/messages/ProfileConfigurationPreferences.h"
#include "app/messages/SettingsXml.h"
#include "app/messages/UserFeatures.h"
#include "app/messages/ViewerFeatures.h"

#include <atomic>

namespace velmio {

class Profile;

class SessionSettings {
public:
    static constexpr const char* ElementName = "SessionSettings";

    SessionSettings() = default;
    // A copy takes the picture quality as it is at the moment.
    SessionSettings(const SessionSettings& other) { *this = other; }
    SessionSettings& operator=(const SessionSettings& other);

    PresenterFeatures& presenterFeatures() { return m_presenterFeatures; }
    const PresenterFeatures& presenterFeatures() const { return m_presenterFeatures; }
    ViewerFeatures& viewerFeatures() { return m_viewerFeatures; }
    const ViewerFeatures& viewerFeatures() const { return m_viewerFeatures; }
    ProfileConfigurationPreferences& profileConfigurationPreferences() { return m_configuration; }
    const ProfileConfigurationPreferences& profileConfigurationPreferences() const { return m_configuration; }
    ApplicationSelectionPreferences& applicationSelectionPreferences() { return m_applicationSelection; }
    const ApplicationSelectionPreferences& applicationSelectionPreferences() const { return m_applicationSelection; }
    UserFeatures& userFeatures() { return m_userFeatures; }
    const UserFeatures& userFeatures() const { return m_userFeatures; }
    // The colour reduction of the presenter's frames: 0 16 greys, 1-3 3, 4 or 5 bits per
    // channel, 4 full colour. Any thread may read it.
    int pictureQuality() const { return m_pictureQuality.load(); }
    // Values outside 0-4 are ignored.
    void setPictureQuality(int quality);

    // Copies the profile's four groups and picture quality; UserFeatures stay.
    void applyProfile(const Profile& profile);

    void toXml(XmlNode& out) const;
    // Nothing unless element is named "SessionSettings" exactly. A "picture_quality"
    // outside 0-4 leaves the old value.
    void fromXml(const XmlNode& element);

private:
    PresenterFeatures m_presenterFeatures;
    ViewerFeatures m_viewerFeatures;
    ProfileConfigurationPreferences m_configuration;
    ApplicationSelectionPreferences m_applicationSelection;
    std::atomic<int> m_pictureQuality{DefaultPictureQuality};
    UserFeatures m_userFeatures;
};

} // namespace velmio
