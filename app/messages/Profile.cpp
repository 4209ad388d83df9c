#include "app/messages/Profile.h"

#include "app/messages/SettingsXml.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"

#include <QCoreApplication>

#include <climits>
#include <utility>

namespace velmio {

Profile::Profile() : m_name(standardProfileName()) {}

QString Profile::standardProfileName() { return QCoreApplication::translate("Profile", "Standard Profile"); }

void Profile::toXml(XmlNode& out) const {
    out.clear();
    out.addChild("name", qStringToHex(m_name).c_str());
    out.addChild("standard", boolToString(m_standard).c_str());

    XmlNode options("options");
    pictureQualityToXml(options.addChild(""), m_pictureQuality);
    initialViewingDirectionToXml(options.addChild(""), m_initialViewingDirection);
    m_applicationSelection.toXml(options.addChild(""));
    m_configuration.toXml(options.addChild(""));
    m_presenterFeatures.toXml(options.addChild(""));
    m_viewerFeatures.toXml(options.addChild(""));
    String text;
    options.toString(text, 0, true);
    out.addChild("options", text.c_str());
}

void Profile::fromXml(const XmlNode& element) {
    String idText(element.child("id").text);
    m_id = static_cast<int>(parseDecimal(idText.trim(), INT_MIN, INT_MAX).value_or(0));
    m_name = hexToQString(element.child("name").text);
    m_standard = element.child("standard").getTextAsBool();

    XmlNode options;
    if (!options.parse(element.child("options").text.c_str()))
        return;
    for (int i = 0; i < options.childCount(); ++i) {
        const XmlNode& child = options.childAt(i);
        pictureQualityFromXml(child, m_pictureQuality);
        initialViewingDirectionFromXml(child, m_initialViewingDirection);
        m_applicationSelection.fromXml(child);
        m_configuration.fromXml(child);
        m_presenterFeatures.fromXml(child);
        m_viewerFeatures.fromXml(child);
    }
}

namespace {

template <typename List>
void bubbleSort(List& list, int count, bool ascending) {
    for (int end = count - 1; end >= 1; --end) {
        for (int i = 0; i < end; ++i) {
            Profile* left = list[i];
            Profile* right = list[i + 1];
            int order = left->name().compare(right->name(), Qt::CaseInsensitive);
            bool misplaced = ascending ? order > 0 : order < 0;
            if (misplaced && !left->standard())
                std::swap(list[i], list[i + 1]);
        }
    }
}

} // namespace

void sortProfiles(Array<Profile*>& list, bool ascending) { bubbleSort(list, list.count, ascending); }

void sortProfiles(QList<Profile*>& list, bool ascending) { bubbleSort(list, static_cast<int>(list.size()), ascending); }

} // namespace velmio
