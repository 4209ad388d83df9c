#include "foundation/text/NameValueList.h"

#include <strings.h>

namespace velmio {

bool namesEqual(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

int findNameValue(const NameValueList& list, const char* name, int from) {
    for (int i = from < 0 ? 0 : from; i < list.count; ++i)
        if (namesEqual(list[i].name.c_str(), name))
            return i;
    return -1;
}

int addNameValue(NameValueList& list, const char* name, const char* value) {
    if (!name || !*name)
        return -1;
    if (list.capacity == 0)
        list.growBy = 10;
    NameValue pair;
    pair.name = name;
    pair.value = value;
    list.add(pair);
    return list.count - 1;
}

String nameValue(const NameValueList& list, const char* name) {
    int i = findNameValue(list, name);
    return i < 0 ? String() : list[i].value;
}

} // namespace velmio
