#include "foundation/proxy/InternetSettings.h"
#include "foundation/proxy/TestConnection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace velmio;

namespace {

InternetSettings::Environment fakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return String(it == values.end() ? "" : it->second.c_str());
    };
}

struct CapturingLog : Log {
    CapturingLog() { setTimestamps(false); }
    void write(const String& line) override { lines.push_back(line.c_str()); }
    std::vector<std::string> lines;
};

std::string entry(const InternetSettings::Proxy& p) {
    return p.isEmpty() ? "-" : std::string(p.host.c_str()) + ":" + std::to_string(p.port);
}

// "type host:port" of every configuration, in order.
std::vector<std::string> listOf(TestConnection& list) {
    std::vector<std::string> out;
    for (ProxyInfo* info : list.configurations)
        out.push_back(std::to_string(info->type) + " " + info->host.c_str() + ":" + std::to_string(info->port));
    return out;
}

} // namespace

TEST(ProxyDiscovery, ProxyServerTextsAreParsed) {
    InternetSettings single;
    single.parseProxyServer("proxy:8080");
    EXPECT_TRUE(single.singleProxy);
    for (const InternetSettings::Proxy* p : {&single.http, &single.https, &single.ftp, &single.gopher})
        EXPECT_EQ(entry(*p), "proxy:8080");
    EXPECT_EQ(entry(single.socks), "-"); // never derived from a single proxy

    InternetSettings each;
    each.parseProxyServer("https=p2:443;http=p1:80;socks=p3:1080 ftp=f:21,gopher=g");
    EXPECT_FALSE(each.singleProxy);
    EXPECT_EQ(entry(each.http), "p1:80");
    EXPECT_EQ(entry(each.https), "p2:443");
    EXPECT_EQ(entry(each.socks), "p3:1080");
    EXPECT_EQ(entry(each.ftp), "f:21");
    EXPECT_EQ(entry(each.gopher), "-"); // no port

    InternetSettings odd;
    odd.parseProxyServer("http=h:99999999999;https=");
    EXPECT_EQ(entry(odd.http), "-");
    EXPECT_EQ(entry(odd.https), "-");
    odd.parseProxyServer("");
    EXPECT_EQ(entry(odd.http), "-");
}

TEST(ProxyDiscovery, ProxyUrlsOfTheEnvironment) {
    struct Case {
        const char* value;
        bool ok;
        const char* scheme;
        const char* where;
        const char* user;
        const char* password;
    } cases[] = {
        {"http://u%20x:p%40ss@proxy.corp:3128/", true, "http", "proxy.corp:3128", "u x", "p@ss"},
        {"proxy:8080", true, "http", "proxy:8080", "", ""},
        {"HTTP://proxy", true, "http", "proxy:80", "", ""},
        {"socks5h://s:1081", true, "socks5h", "s:1081", "", ""},
        {"socks4://s", true, "socks4", "s:1080", "", ""},
        {"https://tls-proxy:443", false, "", "-", "", ""},
        {"[::1]:8080", false, "", "-", "", ""},
        {"http://h:99999", false, "", "-", "", ""},
        {"http://:80", false, "", "-", "", ""},
        {"", false, "", "-", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        String scheme;
        InternetSettings::Proxy proxy;
        EXPECT_EQ(InternetSettings::parseProxyUrl(c.value, scheme, proxy), c.ok);
        EXPECT_EQ(entry(proxy), c.where);
        if (c.ok) {
            EXPECT_EQ(scheme, c.scheme);
            EXPECT_EQ(proxy.user, c.user);
            EXPECT_EQ(proxy.password, c.password);
        }
    }
}

TEST(ProxyDiscovery, EnvironmentVariablesFillTheEntries) {
    InternetSettings settings;
    settings.read(fakeEnvironment({{"HTTP_PROXY", "http://upper:1"},
                                   {"http_proxy", "http://lower:2"},
                                   {"HTTPS_PROXY", "secure:3"},
                                   {"all_proxy", "socks5://s:1080"}}));
    EXPECT_TRUE(settings.proxyEnable);
    EXPECT_EQ(entry(settings.http), "lower:2");
    EXPECT_EQ(entry(settings.https), "secure:3");
    EXPECT_EQ(entry(settings.socks), "s:1080");

    settings.read(fakeEnvironment({{"all_proxy", "http://everything:3128"}, {"https_proxy", "socks4://s4:1080"}}));
    EXPECT_EQ(entry(settings.http), "everything:3128");
    EXPECT_EQ(entry(settings.https), "everything:3128");
    EXPECT_EQ(entry(settings.socks), "s4:1080");

    settings.read(fakeEnvironment({{"http_proxy", "https://only-tls:443"}}));
    EXPECT_FALSE(settings.proxyEnable);
}

TEST(ProxyDiscovery, ConfigurationsComeInTheirOrderWithoutCredentialsInTheLog) {
    CapturingLog log;
    TestConnection list;
    list.log.setSink(&log);
    list.environment = fakeEnvironment({{"http_proxy", "http://p1:80"},
                                        {"https_proxy", "http://bob:hunter2@p2:443"},
                                        {"all_proxy", "socks5://p3:1080"}});
    list.findConfigurations();
    EXPECT_EQ(listOf(list),
              (std::vector<std::string>{"0 :0", "1 p2:443", "3 p3:1080", "2 p3:1080", "4 p1:80", "4 :0"}));
    EXPECT_EQ(list.configurations[1]->user, "bob");
    EXPECT_EQ(list.configurations[1]->password, "hunter2");
    EXPECT_TRUE(list.configurations[1]->isUnset());
    std::string all;
    for (const std::string& line : log.lines)
        all += line;
    // Neither the password nor the user name is logged.
    EXPECT_EQ(all.find("hunter2"), std::string::npos);
    EXPECT_EQ(all.find("bob"), std::string::npos);
    EXPECT_NE(all.find("IE HTTPS proxy settings found: 1 p2:443 [***/***/ ]\r\n"), std::string::npos);
    EXPECT_NE(all.find("IE SOCKS proxy settings found: 2 p3:1080 [ / / ]\r\n"), std::string::npos);
    EXPECT_NE(all.find("Automatic proxy detection is not available"), std::string::npos);
    EXPECT_EQ(log.lines.back(), "6 Connection configurations found\r\n");

    // One proxy for everything: no SOCKS entries, and the duplicates appear once.
    TestConnection same;
    same.environment = fakeEnvironment({{"http_proxy", "proxy:8080"}, {"https_proxy", "proxy:8080"}});
    EXPECT_EQ(same.nextConfiguration()->type, 0); // filled on first use, silently
    EXPECT_EQ(listOf(same), (std::vector<std::string>{"0 :0", "1 proxy:8080", "4 proxy:8080", "4 :0"}));
    EXPECT_NE(same.nextConfiguration(), nullptr);
    EXPECT_NE(same.nextConfiguration(), nullptr);
    EXPECT_NE(same.nextConfiguration(), nullptr);
    EXPECT_EQ(same.nextConfiguration(), nullptr);

    EXPECT_EQ(same.add(4, "proxy", 8080, "", "", ""), nullptr);
    ProxyInfo mine;
    mine.set(1, "other", 3128, "u", "p", "");
    EXPECT_TRUE(same.addConfiguration(mine));
    EXPECT_FALSE(same.addConfiguration(mine)); // still ours, still valid
    EXPECT_EQ(mine.host, "other");
    EXPECT_FALSE(same.configurations.data[same.configurations.count - 1]->isUnset());
    same.clear();
    EXPECT_EQ(same.configurations.count, 0);
}
