#include "app/messages/SessionSettings.h"

#include "app/messages/Profile.h"
#include "app/messages/SettingsXml.h"

namespace velmio {

void SessionSettings::setPictureQuality(int quality) {
    if (quality >= 0 && quality <= MaxPictureQuality)
        m_pictureQuality = quality;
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
    pictureQualityToXml(out.addChild(""), m_pictureQuality);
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
        pictureQualityFromXml(child, m_pictureQuality);
        m_userFeatures.fromXml(child);
    }
}

} // namespace velmio
