#pragma once
// DiscoveredConnectionConfigurations: the configurations proxy discovery finds (TestConnection:
// direct, the user's proxies, then the HTTP tunnel), handed out in that order. The session
// driver's default. Used by one thread at a time.

#include "foundation/proxy/TestConnection.h"
#include "session/driver/IConnectionConfigurations.h"

namespace velmio {

class DiscoveredConnectionConfigurations : public IConnectionConfigurations {
public:
    void setTargetUrl(const char* url) override { m_discovery.targetUrl = url; }
    void setLog(Log* log) override { m_discovery.log.setSink(log); }
    // The list is built on the first call after construction or clear().
    const ProxyInfo* nextConfiguration() override { return m_discovery.nextConfiguration(); }
    void clear() override { m_discovery.clear(); }

    // Where discovery reads the user's settings (tests pass their own).
    void setEnvironment(InternetSettings::Environment environment) { m_discovery.environment = std::move(environment); }

private:
    TestConnection m_discovery;
};

} // namespace velmio
