#pragma once
// Profile: a named set of session settings that the account keeps on the web database:
// picture quality, initial viewing direction and the four setting groups.
//
// Wire form (toXml/fromXml): element "xml" with "name" (the name as hexadecimal UTF-16
// text, so any character survives), "standard" ("yes"/"no") and "options": the text of an
// XML document, element "options" with "picture_quality", "initial_viewing_direction",
// ApplicationSelectionPreferences, ProfileConfigurationPreferences, PresenterFeatures and
// ViewerFeatures, written indented. The reader also takes "id"; the writer leaves it out
// (requests carry it separately).
//
// A plain value; GUI thread only.

#include "app/messages/ApplicationSelectionPreferences.h"
#include "app/messages/PresenterFeatures.h"
#include "app/messages/ProfileConfigurationPreferences.h"
#include "app/messages/SettingsXml.h"
#include "app/messages/ViewerFeatures.h"
#include "foundation/base/Array.h"

#include <QList>
#include <QString>

namespace velmio {

class Profile {
public:
    Profile(); // id 0, the translated standard name, not standard, quality 3, direction 0

    // The translated "Standard Profile".
    static QString standardProfileName();

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool standard() const { return m_standard; }
    void setStandard(bool standard) { m_standard = standard; }
    int pictureQuality() const { return m_pictureQuality; }
    void setPictureQuality(int quality) { m_pictureQuality = quality; }
    int initialViewingDirection() const { return m_initialViewingDirection; }
    void setInitialViewingDirection(int direction) { m_initialViewingDirection = direction; }

    ApplicationSelectionPreferences& applicationSelection() { return m_applicationSelection; }
    const ApplicationSelectionPreferences& applicationSelection() const { return m_applicationSelection; }
    ProfileConfigurationPreferences& configuration() { return m_configuration; }
    const ProfileConfigurationPreferences& configuration() const { return m_configuration; }
    PresenterFeatures& presenterFeatures() { return m_presenterFeatures; }
    const PresenterFeatures& presenterFeatures() const { return m_presenterFeatures; }
    ViewerFeatures& viewerFeatures() { return m_viewerFeatures; }
    const ViewerFeatures& viewerFeatures() const { return m_viewerFeatures; }

    // out is cleared and receives "name", "standard" and "options".
    void toXml(XmlNode& out) const;
    // id from "id" (0 when missing or not a number), name from "name" (empty when
    // missing), standard from "standard"; then every child of the "options" document is
    // offered to the readers of the single values and the groups. Options that are
    // missing, empty or unreadable leave those values as they were; a picture quality
    // outside 0-4 is ignored.
    void fromXml(const XmlNode& element);

private:
    int m_id = 0;
    QString m_name;
    bool m_standard = false;
    int m_pictureQuality = DefaultPictureQuality;
    int m_initialViewingDirection = 0;
    ApplicationSelectionPreferences m_applicationSelection;
    ProfileConfigurationPreferences m_configuration;
    PresenterFeatures m_presenterFeatures;
    ViewerFeatures m_viewerFeatures;
};

// Sorts by name, ignoring case, by neighbour swaps in which a standard profile is never
// moved towards the end: the standard profile the web database lists first stays first,
// and no profile passes a standard one from its right. Every caller sorts ascending.
void sortProfiles(Array<Profile*>& list, bool ascending);
void sortProfiles(QList<Profile*>& list, bool ascending);

} // namespace velmio
