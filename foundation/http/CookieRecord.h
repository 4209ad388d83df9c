#pragma once
// CookieRecord: the cookies received for one domain and path (both lower case); the pairs
// keep the case of their names as received.

#include "foundation/text/String.h"

namespace velmio {

struct CookieRecord {
    String domain;
    String path;
    NameValueList values;
};

} // namespace velmio
