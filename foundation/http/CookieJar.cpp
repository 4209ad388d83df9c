#include "foundation/http/CookieJar.h"

#include "foundation/text/NameValueList.h"

namespace velmio {

namespace {

// Attribute names of Set-Cookie; everything else in the value is a cookie.
bool isAttribute(const String& lowerName) {
    static const char* const names[] = {"path",     "expires",  "domain",  "max-age", "secure",
                                        "httponly", "samesite", "version", "comment"};
    for (const char* name : names)
        if (lowerName == name)
            return true;
    return false;
}

bool isNumericHost(const String& host) {
    if (host.isEmpty())
        return false;
    for (int i = 0; i < host.length(); ++i)
        if ((host[i] < '0' || host[i] > '9') && host[i] != '.')
            return false;
    return true;
}

// host equals domain, or ends with "." + domain.
bool onLabelBoundary(const String& host, const String& domain) {
    if (domain.isEmpty() || host.length() < domain.length())
        return false;
    if (host == domain)
        return true;
    int start = host.length() - domain.length();
    return start > 0 && host[start - 1] == '.' && host.endsWith(domain);
}

String lower(const String& text) {
    String copy(text);
    copy.toLower();
    return copy;
}

} // namespace

bool CookieJar::storeOne(const String& setCookie, const String& requestHost, int port) {
    String host = lower(requestHost);
    String hostKey(host);
    if (port != 80)
        hostKey.append(String::formatted(":%d", port));

    NameValueList pairs;
    setCookie.parsePairs(';', '=', pairs, true);
    String domain;
    String path;
    for (const NameValue& pair : pairs) {
        String name = lower(pair.name);
        if (name == "domain")
            domain = lower(pair.value);
        else if (name == "path")
            path = lower(pair.value);
    }
    if (domain.isEmpty()) {
        domain = hostKey;
    } else {
        if (domain[0] == '.')
            domain.remove(0, 1);
        bool own = domain == host;
        bool parent = !own && domain.indexOf('.') > 0 && !isNumericHost(host) && onLabelBoundary(host, domain);
        if (!own && !parent)
            return false;
    }

    for (const NameValue& pair : pairs) {
        if (pair.name.isEmpty() || isAttribute(lower(pair.name)))
            continue;
        int index = -1;
        for (int i = 0; i < m_records.count; ++i) {
            if (m_records[i].domain == domain && m_records[i].path == path) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            CookieRecord record;
            record.domain = domain;
            record.path = path;
            m_records.add(record);
            index = m_records.count - 1;
        }
        NameValueList& values = m_records[index].values;
        int existing = findNameValue(values, pair.name.c_str());
        if (existing >= 0)
            values[existing].value = pair.value;
        else
            addNameValue(values, pair.name.c_str(), pair.value.c_str());
    }
    return true;
}

void CookieJar::store(const HttpHeaders& responseHeaders, const String& host, int port) {
    for (int i = responseHeaders.find("Set-Cookie"); i >= 0; i = responseHeaders.find("Set-Cookie", i + 1))
        storeOne(responseHeaders[i].value, host, port);
}

String CookieJar::cookieText(const String& url) const {
    String rest(url);
    int scheme = rest.indexOf("://");
    if (scheme >= 0)
        rest = rest.substring(scheme + 3);
    int slash = rest.indexOf('/');
    String hostPart = lower(slash < 0 ? rest : rest.substring(0, slash));
    String pathPart = lower(slash < 0 ? String() : rest.substring(slash));
    int colon = hostPart.indexOf(':');
    String hostName = colon < 0 ? hostPart : hostPart.substring(0, colon);

    String text;
    for (const CookieRecord& record : m_records) {
        bool domainMatches = record.domain.isEmpty() || record.domain == hostPart ||
                             onLabelBoundary(hostPart, record.domain) || onLabelBoundary(hostName, record.domain);
        if (!domainMatches || !pathPart.startsWith(record.path))
            continue;
        for (const NameValue& pair : record.values) {
            if (!text.isEmpty())
                text.append(';');
            text.append(pair.name);
            text.append('=');
            text.append(pair.value);
        }
    }
    return text;
}

} // namespace velmio
