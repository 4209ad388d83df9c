#pragma once
// TestConnection: the ordered list of connection configurations to try when none is known
// to work: direct, the proxies of the user's settings (InternetSettings), then the HTTP
// tunnel without a proxy. The session driver and the request worker hand them out one at
// a time and keep the first that works.
//
// Automatic proxy detection (WPAD) and proxy auto-configuration scripts are not used: a
// downloaded script is never run in this program. Discovery logs that and goes on.
//
// Used by one thread at a time (the session driver or the request worker).

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/proxy/InternetSettings.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/String.h"

namespace velmio {

class TestConnection {
public:
    TestConnection();
    virtual ~TestConnection(); // deletes every configuration
    TestConnection(const TestConnection&) = delete;
    TestConnection& operator=(const TestConnection&) = delete;

    // Deletes every configuration; the cursor goes back to 0.
    void clear();
    // Appends a copy of info unless an equal configuration (ProxyInfo::equals) is listed.
    // info stays the caller's either way. True when it was appended.
    bool addConfiguration(const ProxyInfo& info);
    // A new configuration with these values (still unset); null when an equal one is
    // listed. The list owns what it returns.
    ProxyInfo* add(int type, const char* host, int port, const char* user, const char* password, const char* domain);
    // Builds the list (see the class comment); the cursor goes back to 0.
    void findConfigurations();
    // The configuration at the cursor (owned by the list), moving the cursor on; null when
    // all were handed out. An empty list is filled first.
    ProxyInfo* nextConfiguration();
    // One line to the log's sink, if any (log.setSink; not owned). Never give it a password.
    PrefixedLog log;

    Array<ProxyInfo*> configurations;
    int cursor = 0;
    String targetUrl;                          // the URL the configurations are meant to reach
    InternetSettings::Environment environment; // where the user's settings are read

private:
    void addUserProxies();
    void logFound(const char* what, int type, const InternetSettings::Proxy& proxy);
};

} // namespace velmio
