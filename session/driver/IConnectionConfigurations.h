#pragma once
// IConnectionConfigurations: the ordered connection configurations the session driver tries,
// one after the other, when the web service cannot be reached with the one it was given.
// DiscoveredConnectionConfigurations (proxy discovery) is the default;
// ConnectionConfigurationList is a fixed list (tests, or a list the controller keeps).
//
// Used by one thread at a time (the session driver).

#include "foundation/proxy/ProxyInfo.h"

namespace velmio {

class Log;

class IConnectionConfigurations {
public:
    virtual ~IConnectionConfigurations() = default;

    // The address the configurations are wanted for; the log of the discovery (not owned,
    // null: silent).
    virtual void setTargetUrl(const char* url) = 0;
    virtual void setLog(Log* log) = 0;
    // The next configuration, owned by this object and valid until clear(); null when every
    // configuration was handed out.
    virtual const ProxyInfo* nextConfiguration() = 0;
    // Starts over: the next call hands out the first configuration again.
    virtual void clear() = 0;
};

} // namespace velmio
