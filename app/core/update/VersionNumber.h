#pragma once
// VersionNumber: compares version texts such as "4.3.10" component by component, each
// component by its number (so 4.3.10 is newer than 4.3.9). A component's leading digits are
// its number, of any length; what follows them is compared byte by byte; a missing
// component counts as 0 (4.3 equals 4.3.0).
//
// Plain functions; any thread.

#include "foundation/text/String.h"

#include <QString>

namespace velmio {

class VersionNumber {
public:
    // < 0, 0 or > 0 as a is older than, equal to or newer than b.
    static int compare(const String& a, const String& b);
    // Whether an offered version is newer than the running one; an empty (or blank) offer
    // never is.
    static bool isNewer(const String& offered, const String& running);
    // A compiler date ("Mmm dd yyyy", as __DATE__) as six digits YYMMDD.
    static QString buildStamp(const char* compilerDate);
};

} // namespace velmio
