#pragma once
// CookieJar: the cookies an HttpClient received. Expiry dates are not interpreted: cookies
// live as long as the jar. Used by the thread of its HttpClient.
//
// A Set-Cookie header with a domain attribute is accepted only when that domain is the
// request host or a parent domain of it on a label boundary ("example.com" for
// "www.example.com", never "ample.com", never a single label such as "com", and never a
// parent of a numeric address); without the attribute the cookie belongs to the request host
// (with ":port" when the port is not 80). A record is sent to a URL whose host is its domain
// or lies under it on a label boundary, and whose path starts with the record's path.

#include "foundation/base/Array.h"
#include "foundation/http/CookieRecord.h"
#include "foundation/http/HttpHeaders.h"
#include "foundation/text/String.h"

namespace velmio {

class CookieJar {
public:
    // Stores every Set-Cookie header of a response to a request for host:port.
    void store(const HttpHeaders& responseHeaders, const String& host, int port);
    // Stores one Set-Cookie value; false when it was refused.
    bool storeOne(const String& setCookie, const String& host, int port);
    // "name=value" pairs joined by ';' for a URL ("http://host[:port]/path"); empty when
    // no cookie applies.
    String cookieText(const String& url) const;

    int count() const { return m_records.count; }
    const CookieRecord& operator[](int index) const { return m_records[index]; }
    void clear() { m_records.setCapacity(0); }

private:
    Array<CookieRecord> m_records{4};
};

} // namespace velmio
