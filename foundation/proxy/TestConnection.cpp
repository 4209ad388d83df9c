#include "foundation/proxy/TestConnection.h"

#include "foundation/base/SecureWipe.h"

#include <memory>

namespace velmio {

TestConnection::TestConnection() : environment(InternetSettings::processEnvironment()) {}

TestConnection::~TestConnection() { clear(); }

void TestConnection::clear() {
    for (ProxyInfo* info : configurations)
        delete info;
    configurations.clear();
    cursor = 0;
}

bool TestConnection::addConfiguration(const ProxyInfo& info) {
    for (ProxyInfo* listed : configurations)
        if (listed->equals(&info))
            return false;
    auto copy = std::make_unique<ProxyInfo>(info);
    configurations.add(copy.get());
    copy.release();
    return true;
}

ProxyInfo* TestConnection::add(int type, const char* host, int port, const char* user, const char* password,
                               const char* domain) {
    auto info = std::make_unique<ProxyInfo>();
    info->type = type;
    info->host = host;
    info->port = port;
    info->user = user;
    info->password = password;
    info->domain = domain;
    for (ProxyInfo* listed : configurations)
        if (listed->equals(info.get()))
            return nullptr;
    configurations.add(info.get());
    return info.release();
}

void TestConnection::logFound(const char* what, int type, const InternetSettings::Proxy& proxy) {
    // A password is never written: "***" stands for one.
    log("%s: %d %s:%d [%s/%s/%s]", what, type, proxy.host.c_str(), proxy.port, maskedSecret(proxy.user, " "),
        maskedSecret(proxy.password, " "), " ");
}

void TestConnection::addUserProxies() {
    InternetSettings settings;
    settings.read(environment);
    if (!settings.proxyEnable)
        return;
    log("IE proxy settings found");
    const InternetSettings::Proxy& https = settings.https;
    if (!https.isEmpty()) {
        add(1, https.host.c_str(), https.port, https.user.c_str(), https.password.c_str(), "");
        logFound("IE HTTPS proxy settings found", 1, https);
    }
    const InternetSettings::Proxy& socks = settings.socks;
    if (!socks.isEmpty()) {
        add(3, socks.host.c_str(), socks.port, socks.user.c_str(), socks.password.c_str(), "");
        add(2, socks.host.c_str(), socks.port, socks.user.c_str(), socks.password.c_str(), "");
        logFound("IE SOCKS proxy settings found", 2, socks);
    }
    const InternetSettings::Proxy& http = settings.http;
    if (!http.isEmpty()) {
        add(4, http.host.c_str(), http.port, http.user.c_str(), http.password.c_str(), "");
        logFound("IE WEB (HTTP) proxy settings found", 4, http);
    }
}

void TestConnection::findConfigurations() {
    log("Check for connection configurations");
    add(0, "", 0, "", "", "");
    addUserProxies();
    log("Check Automatic Proxy Settings from Internet Explorer");
    log("Automatic proxy detection is not available");
    log("Check proxy.pac file.");
    log("Proxy auto-configuration scripts are not run");
    add(4, "", 0, "", "", "");
    cursor = 0;
    log("%d Connection configurations found", configurations.count);
}

ProxyInfo* TestConnection::nextConfiguration() {
    if (configurations.isEmpty())
        findConfigurations();
    if (cursor >= configurations.count)
        return nullptr;
    return configurations[cursor++];
}

} // namespace velmio
