#include "foundation/text/StringMap.h"

namespace velmio {

String& StringMap::operator[](const char* key) {
    for (int i = 0; i < keys.count; ++i)
        if (keys[i] == key)
            return values[i];
    keys.add(String(key));
    values.add(String());
    return values[values.count - 1];
}

String StringMap::toQuery() const {
    String query;
    for (int i = 0; i < keys.count; ++i) {
        if (i > 0)
            query.append('&');
        query.append(urlEncode(keys[i]));
        query.append('=');
        query.append(urlEncode(values[i]));
    }
    return query;
}

String urlEncode(const String& text) {
    static const char hex[] = "0123456789ABCDEF";
    String out;
    for (int i = 0; i < text.length(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_') {
            out.append(static_cast<char>(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 15]);
        }
    }
    return out;
}

} // namespace velmio
