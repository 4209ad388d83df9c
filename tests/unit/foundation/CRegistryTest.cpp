#include "foundation/unplaced/CRegistry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

using namespace velmio;

namespace {

std::string str(const QString& s) { return s.toStdString(); }

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the life of the object (unset: nullopt).
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(CRegistry, WithoutCurrentPathTheRootIsRead) {
    CRegistry reg(CRegistry::Storage::Memory);
    ASSERT_TRUE(reg.writeString("Version", "4.3"));
    ASSERT_TRUE(reg.openKey("Software\\Velmio", true));
    ASSERT_TRUE(reg.writeString("", "key default"));
    EXPECT_EQ(str(reg.readString("Version", "none")), "none"); // not a value of this key
    EXPECT_EQ(str(reg.readString("", "none")), "key default");

    EXPECT_TRUE(reg.reset());
    EXPECT_TRUE(reg.currentPath().isEmpty());
    EXPECT_EQ(str(reg.readString("Version", "none")), "4.3");
    EXPECT_EQ(str(reg.readString("", "none")), "none");

    ASSERT_TRUE(reg.openKey("Software\\Velmio", false));
    EXPECT_TRUE(reg.openKey("", false)); // the empty path is the root again
    EXPECT_EQ(str(reg.readString("Version", "none")), "4.3");
}

TEST(CRegistry, TypesAndTheLengthLimit) {
    CRegistry reg(CRegistry::Storage::Memory);
    ASSERT_TRUE(reg.openKey("Software\\App Paths\\velmio", true));
    const QString longest(CRegistry::MaxStringLength, QLatin1Char('x'));
    ASSERT_TRUE(reg.writeString("Path", "/opt/velmio"));
    ASSERT_TRUE(reg.writeDword("Count", 42));
    ASSERT_TRUE(reg.writeString("Longest", longest));
    ASSERT_TRUE(reg.writeString("TooLong", longest + QLatin1Char('x')));
    ASSERT_TRUE(reg.writeString("WithNul", QString::fromUtf16(u"ab\0cd", 5)));

    EXPECT_EQ(reg.valueType("Path"), CRegistry::TypeString);
    EXPECT_EQ(reg.valueType("Count"), CRegistry::TypeDword);
    EXPECT_EQ(reg.valueType("Missing"), CRegistry::TypeNone);
    EXPECT_EQ(reg.lastError(), ENOENT);

    EXPECT_EQ(str(reg.readString("Count", "default")), "default");
    EXPECT_EQ(reg.readString("Longest", "default"), longest);
    EXPECT_EQ(str(reg.readString("TooLong", "default")), "default");
    EXPECT_EQ(str(reg.readString("Missing", "default")), "default");
    EXPECT_EQ(str(reg.readString("WithNul", "default")), "ab");

    // Replacing a value changes its type.
    ASSERT_TRUE(reg.writeString("Count", "now text"));
    EXPECT_EQ(str(reg.readString("Count", "default")), "now text");
}

TEST(CRegistry, KeysAndNames) {
    CRegistry reg(CRegistry::Storage::Memory);
    EXPECT_FALSE(reg.openKey("Software\\Velmio", false));
    EXPECT_EQ(reg.lastError(), ENOENT);
    EXPECT_TRUE(reg.currentPath().isEmpty());

    ASSERT_TRUE(reg.openKey("\\Software\\\\Velmio\\Sub\\", true));
    EXPECT_EQ(str(reg.currentPath()), "Software\\Velmio\\Sub");
    ASSERT_TRUE(reg.writeString("Name", "value"));

    // Parents exist; key and value names ignore case.
    EXPECT_TRUE(reg.openKey("software", false));
    EXPECT_EQ(reg.valueType("Name"), CRegistry::TypeNone);
    EXPECT_TRUE(reg.openKey("SOFTWARE\\velmio\\sub", false));
    EXPECT_EQ(str(reg.readString("NAME", "default")), "value");

    // A path that the file could not hold is refused; the current path stays.
    EXPECT_FALSE(reg.openKey("Software\nEvil", true));
    EXPECT_EQ(reg.lastError(), EINVAL);
    EXPECT_EQ(str(reg.currentPath()), "SOFTWARE\\velmio\\sub");
}

TEST(CRegistry, FileRoundTrip) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config/Velmio/registry.ini"); // folders made on the first write
    const QString awkward = QString::fromUtf8("quote\" back\\slash\nline\ttab \xc3\xbc\xe2\x82\xac ") + QChar(1);
    {
        CRegistry reg(path);
        EXPECT_EQ(reg.readString("Anything", "default"), QStringLiteral("default")); // no file yet
        ASSERT_TRUE(reg.writeString("RootValue", "at the root"));
        ASSERT_TRUE(reg.openKey("Software\\Velmio\\App Paths\\velmio", true));
        ASSERT_TRUE(reg.writeString("", "/opt/velmio/bin/velmio"));
        ASSERT_TRUE(reg.writeString("Awkward \"name\"", awkward));
        ASSERT_TRUE(reg.writeDword("Flags", 0x2a));
    }
    const QByteArray text = fileContent(path);
    EXPECT_TRUE(text.startsWith("\"RootValue\"=\"at the root\"\n\n[Software\\Velmio\\App Paths\\velmio]\n"))
        << text.data();
    EXPECT_TRUE(text.contains("@=\"/opt/velmio/bin/velmio\"\n"));
    EXPECT_TRUE(text.contains("\"Flags\"=dword:0000002a\n"));
    EXPECT_TRUE(
        text.contains("\"Awkward \\\"name\\\"\"=\"quote\\\" back\\\\slash\\nline\\ttab \xc3\xbc\xe2\x82\xac \\x01\"\n"))
        << text.data();

    CRegistry reg(path);
    EXPECT_EQ(str(reg.readString("RootValue", "default")), "at the root");
    ASSERT_TRUE(reg.openKey("software\\velmio\\app paths\\VELMIO", false));
    EXPECT_EQ(str(reg.readString("", "default")), "/opt/velmio/bin/velmio");
    EXPECT_EQ(reg.readString("awkward \"NAME\"", "default"), awkward);
    EXPECT_EQ(reg.valueType("Flags"), CRegistry::TypeDword);

    // Another writer changes the file: every operation reads it afresh.
    {
        CRegistry other(path);
        ASSERT_TRUE(other.openKey("Software\\Velmio\\App Paths\\velmio", false));
        ASSERT_TRUE(other.writeString("", "/usr/bin/velmio"));
    }
    EXPECT_EQ(str(reg.readString("", "default")), "/usr/bin/velmio");
}

TEST(CRegistry, DamagedFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("registry.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garbage line\n\"Good\"=\"yes\"\n\"Open\"=\"no end\n\"Bad\"=dword:xyz\n"
                   "[Broken\n[Key]\r\n\"Number\"=dword:ffffffff\r\n@=expand:\"%HOME%\"\n\"Cut\"=\"a\\\n");
    }
    CRegistry reg(path);
    EXPECT_EQ(str(reg.readString("Good", "default")), "yes");
    EXPECT_EQ(reg.valueType("Open"), CRegistry::TypeNone);
    EXPECT_EQ(reg.valueType("Bad"), CRegistry::TypeNone);
    ASSERT_TRUE(reg.openKey("Key", false));
    EXPECT_EQ(reg.valueType("Number"), CRegistry::TypeDword);
    EXPECT_EQ(reg.valueType(""), CRegistry::TypeExpandString);
    EXPECT_EQ(str(reg.readString("", "default")), "%HOME%");
    EXPECT_EQ(reg.valueType("Cut"), CRegistry::TypeNone);

    // A file too large to read is reported and never overwritten.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(CRegistry::MaxFileSize + 1, ';'));
    }
    EXPECT_FALSE(reg.writeString("New", "value"));
    EXPECT_EQ(reg.lastError(), EFBIG);
    EXPECT_EQ(QFile(path).size(), CRegistry::MaxFileSize + 1);
    EXPECT_EQ(str(reg.readString("Number", "default")), "default");
}

TEST(CRegistry, DefaultFileLocation) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg-config");
        EXPECT_EQ(str(CRegistry::defaultFilePath()), "/tmp/xdg-config/Velmio/registry.ini");
        EXPECT_EQ(str(CRegistry().filePath()), "/tmp/xdg-config/Velmio/registry.ini");
        EXPECT_TRUE(CRegistry(CRegistry::Storage::Memory).filePath().isEmpty());
    }
    ScopedEnv home("HOME", "/home/someone");
    for (std::optional<std::string> xdg :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/dir")}) {
        ScopedEnv unset("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(str(CRegistry::defaultFilePath()), "/home/someone/.config/Velmio/registry.ini");
    }
}
