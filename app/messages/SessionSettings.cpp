#include "app/messages/SessionSettings.h"

#include "app/messages/Profile.h"
#include "app/messages/SettingsXml.h"

namespace velmio {

SessionSettings& SessionSettings::operator=(const SessionSettings& other) {
    m_presenterFeatures = other.m_presenterFeatures;
    m_viewerFeatures = other.m_viewerFeatures;
    m_configuration = other.m_configuration;
    m_applicationSelection = other.m_applicationSelection;
    m_pictureQuality.store(other.pictureQuality());
    m_userFeatures = other.m_userFeatures;
    return *this;
}

void SessionSettings::setPictureQuality(int quality) {
    if (quality >= 0 && quality <= MaxPictureQuality)
        m_pictureQuality.store(quality);
}

void SessionSettings::applyProfile(const Profile& profile) {
    m_presenterFeatures = profile.presenterFeatures();
    m_viewerFeatures = profile.viewerFeatures();
    m_configuration = profile.configuration();
    m_applicationSelection = profile.applicationSelection();
    setPictureQuality(profile.pictureQuality());
}

void SessionSettings::toXml(XmlNode& out) const {
    SettingsXml::beginRecord(out, ElementName);
    m_presenterFeatures.toXml(out.addChild(""));
    m_viewerFeatures.toXml(out.addChild(""));
    m_configuration.toXml(out.addChild(""));
    m_applicationSelection.toXml(out.addChild(""));
    pictureQualityToXml(out.addChild(""), pictureQuality());
    m_userFeatures.toXml(out.addChild(""));
}

void SessionSettings::fromXml(const XmlNode& element) {
    if (!SettingsXml::isElement(element, ElementName))
        return;
    for (int i = 0; i < element.childCount(); ++i) {
        const XmlNode& child = element.childAt(i);
        m_presenterFeatures.fromXml(child);
        m_viewerFeatures.fromXml(child);
        m_configuration.fromXml(child);
        m_applicationSelection.fromXml(child);
        if (int quality = 0; pictureQualityFromXml(child, quality))
            m_pictureQuality.store(quality);
        m_userFeatures.fromXml(child);
    }
}

} // namespace velmio
