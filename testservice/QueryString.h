#pragma once
// QueryString: reading the query part of a request target ("path?a=1&b=x+y"). Thread-safe
// plain functions.

#include "foundation/text/String.h"

namespace velmio {

class QueryString {
public:
    // The part before '?' and the part after it (empty when there is none).
    static void split(const String& target, String& path, String& query);
    // The decoded value of the first parameter called name; empty when missing.
    static String value(const String& query, const char* name);
    // '+' becomes a space and "%XX" its byte; a '%' without two hexadecimal digits stays.
    static String decode(const String& text);
};

} // namespace velmio
