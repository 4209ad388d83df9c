// The update information: reading version.xml, comparing versions and the file name a
// download is stored under.

#include "app/core/update/UpdateInfo.h"
#include "app/core/update/DownloadUpdatesThread.h"
#include "app/core/update/VersionNumber.h"
#include "foundation/xml/XmlNode.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(VersionNumber, ComparesComponentByComponentAsNumbers) {
    struct Case {
        const char* offered;
        const char* running;
        bool newer;
    } cases[] = {
        {"4.3.10", "4.3.9", true}, // bytewise order would call it older
        {"4.3.9", "4.3.10", false},
        {"4.3.9", "4.3.9", false}, // equal
        {"", "4.3.9", false},      // empty: never newer
        {"  ", "4.3.9", false},
        {"4.3.2", "4.3.1.500", true},
        {"4.3.1.500", "4.3.2", false},
        {"4.3.1.1", "4.3.1", true},
        {"4.3", "4.3.0", false}, // a missing component counts as 0
        {"4.3.0.0", "4.3", false},
        {"4.10", "4.9.99", true},
        {"004.03.10", "4.3.9", true},                                   // leading zeros do not count
        {"4.3.99999999999999999999", "4.3.99999999999999999998", true}, // beyond 64 bits
        {"5", "4.99.99", true},
        {"4.3.9b", "4.3.9a", true}, // the rest of a component after its number, bytewise
        {"4.3.9", "4.3.9a", false},
        {" 4.3.10 ", "4.3.9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionNumber::isNewer(c.offered, c.running), c.newer) << c.offered << " vs " << c.running;
    EXPECT_EQ(VersionNumber::compare("4.3.9", "4.3.09"), 0);
    EXPECT_LT(VersionNumber::compare("4.3.9", "4.3.10"), 0);
}

TEST(UpdateInfo, ReadsTheViewerFieldsOfTheAnswer) {
    XmlNode answer;
    ASSERT_TRUE(answer.parse("<xml><MANDATORY>Yes</MANDATORY><version>4.0</version><viewer_version>4.3.10"
                             "</viewer_version><url>http://x/other.exe</url><viewer_url>http://x/v.bin</viewer_url>"
                             "<web>https://example.org/dl</web><local_file>other.exe</local_file>"
                             "<viewer_local_file>v.bin</viewer_local_file></xml>"));
    UpdateInfo info = UpdateInfo::fromAnswer(answer);
    EXPECT_TRUE(info.mandatory);
    EXPECT_STREQ(info.version.c_str(), "4.3.10");
    EXPECT_STREQ(info.url.c_str(), "http://x/v.bin");
    EXPECT_STREQ(info.web.c_str(), "https://example.org/dl");
    EXPECT_STREQ(info.localFile.c_str(), "v.bin");

    XmlNode sparse;
    ASSERT_TRUE(sparse.parse("<xml><version>4.3.1</version><mandatory>no</mandatory></xml>"));
    info = UpdateInfo::fromAnswer(sparse);
    EXPECT_FALSE(info.mandatory);
    EXPECT_STREQ(info.version.c_str(), "4.3.1"); // "version" when "viewer_version" is missing
    EXPECT_TRUE(info.url.isEmpty());
    EXPECT_TRUE(info.web.isEmpty());
}

TEST(DownloadUpdatesThread, StoresUnderTheBaseNameOnly) {
    struct Case {
        const char* localFile;
        const char* name; // empty: refused
    } cases[] = {
        {"setup.bin", "setup.bin"},
        {"../x", "x"},
        {"/etc/x", "x"},
        {"a/b", "b"},
        {"..\\..\\evil.exe", "evil.exe"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"dir/", ""},
        {"a/..", ""},
        {"bad\nname", ""},
        {"bell\x07", ""},
        {"caf\xC3\xA9.bin", "caf\xC3\xA9.bin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadUpdatesThread::safeFileName(c.localFile), QString::fromUtf8(c.name)) << c.localFile;
}
