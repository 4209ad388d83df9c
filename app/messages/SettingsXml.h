#pragma once
// The XML forms shared by the settings records: a record is an element named after it
// whose children are its flags, "yes" or "no"; two single values ("picture_quality" and
// "initial_viewing_direction") are elements of their own with a decimal text.
//
// Readers match the record's element name exactly (case-sensitive) and find the flags
// ignoring case; a missing flag reads as false. Plain functions, no state; not thread-safe
// only in the sense that one XmlNode is used by one thread at a time.

#include "foundation/xml/XmlNode.h"

namespace velmio {

namespace SettingsXml {

// out becomes a fresh, childless element named name.
void beginRecord(XmlNode& out, const char* name);
void addFlag(XmlNode& out, const char* name, bool value);
// Whether element is named exactly name.
bool isElement(const XmlNode& element, const char* name);
// The flag's child read as a boolean ("yes", "true", "1" in any case); false when missing.
bool readFlag(const XmlNode& element, const char* name);

} // namespace SettingsXml

inline constexpr const char* PictureQualityElement = "picture_quality";
inline constexpr const char* InitialViewingDirectionElement = "initial_viewing_direction";
inline constexpr int MaxPictureQuality = 4;
// The picture quality of a record that names none (and of config.ini without one).
inline constexpr int DefaultPictureQuality = 3;

// out becomes the element "picture_quality" with the decimal value.
void pictureQualityToXml(XmlNode& out, int value);
// True, with value set, only for an element named "picture_quality" whose text is a
// decimal number from 0 to 4; otherwise value is left alone.
bool pictureQualityFromXml(const XmlNode& element, int& value);
void initialViewingDirectionToXml(XmlNode& out, int value);
// True, with value set, for an element named "initial_viewing_direction" whose text is a
// decimal number within int.
bool initialViewingDirectionFromXml(const XmlNode& element, int& value);

} // namespace velmio
