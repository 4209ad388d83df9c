#include "app/messages/SettingsXml.h"

#include "foundation/text/DecimalParse.h"

#include <climits>

namespace velmio {

namespace SettingsXml {

void beginRecord(XmlNode& out, const char* name) {
    out.clear();
    out.name = name;
}

void addFlag(XmlNode& out, const char* name, bool value) { out.addChild(name, boolToString(value).c_str()); }

bool isElement(const XmlNode& element, const char* name) { return element.name == name; }

bool readFlag(const XmlNode& element, const char* name) { return element.child(name).getTextAsBool(); }

} // namespace SettingsXml

namespace {

void writeValue(XmlNode& out, const char* name, int value) {
    out.clear();
    out.name = name;
    out.text = intToString(value);
}

bool readValue(const XmlNode& element, const char* name, int64_t min, int64_t max, int& value) {
    if (element.name != name)
        return false;
    String text(element.text);
    auto parsed = parseDecimal(text.trim(), min, max);
    if (!parsed)
        return false;
    value = static_cast<int>(*parsed);
    return true;
}

} // namespace

void pictureQualityToXml(XmlNode& out, int value) { writeValue(out, PictureQualityElement, value); }

bool pictureQualityFromXml(const XmlNode& element, int& value) {
    return readValue(element, PictureQualityElement, 0, MaxPictureQuality, value);
}

void initialViewingDirectionToXml(XmlNode& out, int value) { writeValue(out, InitialViewingDirectionElement, value); }

bool initialViewingDirectionFromXml(const XmlNode& element, int& value) {
    return readValue(element, InitialViewingDirectionElement, INT_MIN, INT_MAX, value);
}

} // namespace velmio
