#include "testservice/QueryString.h"

namespace velmio {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void QueryString::split(const String& target, String& path, String& query) {
    int mark = target.indexOf('?');
    if (mark < 0) {
        path = target;
        query = String();
    } else {
        path = target.substring(0, mark);
        query = target.substring(mark + 1);
    }
}

String QueryString::value(const String& query, const char* name) {
    Array<String> pairs;
    query.split('&', pairs);
    for (const String& pair : pairs) {
        int equals = pair.indexOf('=');
        String key = decode(equals < 0 ? pair : pair.substring(0, equals));
        if (key == name)
            return equals < 0 ? String() : decode(pair.substring(equals + 1));
    }
    return String();
}

String QueryString::decode(const String& text) {
    String out;
    for (int i = 0; i < text.length(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.append(' ');
        } else if (c == '%' && i + 2 < text.length() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.append(static_cast<char>(hexValue(text[i + 1]) << 4 | hexValue(text[i + 2])));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace velmio
