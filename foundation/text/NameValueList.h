#pragma once
// Look-ups in a NameValueList (foundation/String.h): ordered name/value pairs, duplicates
// allowed, names compared without regard to ASCII case. Used for authentication parameters
// and cookies. Reading never changes the list.

#include "foundation/text/String.h"

namespace velmio {

// Index of the first pair at or after from whose name equals name (any case), or -1.
int findNameValue(const NameValueList& list, const char* name, int from = 0);
// Appends the pair and returns its index; an empty or null name adds nothing and gives -1.
int addNameValue(NameValueList& list, const char* name, const char* value);
// Value of the first pair with that name; empty when there is none.
String nameValue(const NameValueList& list, const char* name);
// Whether two names are equal without regard to ASCII case (null counts as empty).
bool namesEqual(const char* a, const char* b);

} // namespace velmio
