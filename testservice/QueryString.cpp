#include "testservice/QueryString.h"

#include "foundation/text/HexText.h"

namespace velmio {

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

String QueryString::decode(const String& text) { return percentDecode(text, true); }

} // namespace velmio
