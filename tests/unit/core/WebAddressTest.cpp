// The web addresses that may be handed to the browser.

#include "app/core/ui/WebAddress.h"

#include <QString>

#include <gtest/gtest.h>

using namespace velmio;

TEST(WebAddress, OpensOnlyHttpAndHttpsAddresses) {
    struct Case {
        const char* address;
        bool openable;
    } cases[] = {
        {"http://example.org/download", true},
        {"https://example.org/download?x=1", true},
        {"HTTPS://example.org/", true},
        {"  https://example.org/ ", true}, // surrounding white space does not count
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@example.org", false},
        {"ftp://example.org/x", false},
        {"/relative/page", false},
        {"example.org/download", false},
        {"http:///no-host", false},
        {"http://exa mple.org/", false},
        {"http://example.org/\nx", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOpenableWebAddress(QString::fromUtf8(c.address)), c.openable) << c.address;
}
