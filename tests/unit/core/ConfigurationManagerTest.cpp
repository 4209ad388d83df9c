#include "tests/support/CoreTestSupport.h"

#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/InstallationSettings.h"
#include "app/core/settings/Settings.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/WorkingConnectionList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

using namespace velmio;
using velmio::test::fileBytes;
using velmio::test::TempHome;
using velmio::test::writeBytes;

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

class ConfigurationTest : public ::testing::Test {
protected:
    ConfigurationManager::Options options(const QString& program = QStringLiteral("/opt/velmio/bin/velmio")) {
        ConfigurationManager::Options o;
        o.installation = InstallationSettings::load(home / QStringLiteral("etc/velmio.ini"));
        o.programPath = program;
        return o;
    }

    TempHome home;
};

} // namespace

TEST_F(ConfigurationTest, FreshInstallationReadsEveryDefaultAndKeepsItsFilesPrivate) {
    ConfigurationManager config(options());
    EXPECT_EQ(config.dataDirectory(), home.path() + QStringLiteral("/.local/share/Velmio4/Viewer"));
    EXPECT_EQ(modeOf(config.dataDirectory()), 0700);
    EXPECT_EQ(modeOf(home.path() + QStringLiteral("/.local/share/Velmio4")), 0700);

    ApplicationSettings app;
    app.reloadWithProfile(config); // no profile yet: quality stays 3
    EXPECT_TRUE(app.disableAeroEffect());
    EXPECT_TRUE(app.panelAlwaysOnTop());
    EXPECT_TRUE(app.showHelpBalloons());
    EXPECT_FALSE(app.createConnLog());
    EXPECT_EQ(app.pictureQuality(), 3);
    EXPECT_EQ(app.presenterScale(), 100);
    EXPECT_TRUE(config.saveAccountInfo());
    EXPECT_EQ(config.pauseText(), QStringLiteral("SESSION PAUSED"));

    config.set(Settings::CREATE_CONN_LOG, true);
    EXPECT_EQ(modeOf(config.settingsFilePath()), 0600);
}

// Each declaration: its place is the file's own text (existing files are read by it), an
// empty file reads as the default the program's users rely on, and a written value lands
// there and reads back after a restart.
template <typename T>
struct DeclarationRow {
    const Setting<T>& setting;
    const char* place;
    T empty;
    T written;
};

template <typename T>
void checkDeclarations(const ConfigurationManager::Options& options, std::initializer_list<DeclarationRow<T>> rows) {
    for (const DeclarationRow<T>& row : rows) {
        SCOPED_TRACE(row.place);
        EXPECT_EQ(row.setting.path.text(), QLatin1String(row.place));
        QString file;
        {
            ConfigurationManager config(options);
            file = config.settingsFilePath();
            EXPECT_EQ(config.get(row.setting), row.empty);
            config.set(row.setting, row.written);
        }
        ConfigurationManager again(options);
        EXPECT_EQ(again.get(row.setting), row.written);
        EXPECT_TRUE(QSettings(file, QSettings::IniFormat).contains(QLatin1String(row.place)));
        QFile::remove(file);
    }
}

TEST_F(ConfigurationTest, EveryDeclarationReadsItsDefaultAndRoundTrips) {
    using S = Settings;
    const QString text = QStringLiteral("x y");
    checkDeclarations<int>(
        options(), {{S::PRESENTER_SCALE, "APPLICATION_SETTINGS/PRESENTER_SCALE", 100, 75},
                    {S::WELCOME_SCREEN_TIME_TO_SHOW, "APPLICATION_SETTINGS/WELCOME_SCREEN_TIME_TO_SHOW", 0, 5},
                    {S::WEB_PROXY_TYPE, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_TYPE", 0, 4},
                    {S::WEB_PROXY_TYPE_FOR_REQUESTS, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_TYPE", -1, 0},
                    {S::TIMED_START.time, "APPLICATION_SETTINGS/AUTO_CREATE_SESSION/TIME", 0, 1700000000},
                    {S::TIMED_JOIN.time, "APPLICATION_SETTINGS/AUTO_JOIN_SESSION/TIME", 0, 1700000000},
                    {S::SELECTED_PROFILE_ID, "profiles/selected_profile_Id", 0, 7},
                    {S::DEFAULT_PROFILE_ID, "profiles/default_profile_Id", 0, 7}});
    checkDeclarations<bool>(
        options(), {{S::DISABLE_AERO_EFFECT, "APPLICATION_SETTINGS/DISABLE_AERO_EFFECT", true, false},
                    {S::PANEL_ALWAYS_ONTOP, "APPLICATION_SETTINGS/PANEL_ALWAYS_ONTOP", true, false},
                    {S::START_ON_PC_STARTUP, "APPLICATION_SETTINGS/START_ON_PC_STARTUP", true, false},
                    {S::SHOW_HELP_BALLOONS, "APPLICATION_SETTINGS/SHOW_HELP_BALLOONS", true, false},
                    {S::CREATE_CONN_LOG, "APPLICATION_SETTINGS/CREATE_CONN_LOG", false, true},
                    {S::SHOW_PARTICIPANTS, "APPLICATION_SETTINGS/SHOW_PARTICIPANTS", true, false},
                    {S::USE_PREFERRED_SESSION_KEY, "APPLICATION_SETTINGS/USE_PREFERRED_SESSION_KEY", false, true},
                    {S::USE_SESSION_PASSWORD, "APPLICATION_SETTINGS/USE_SESSION_PASSWORD", false, true},
                    {S::SAVE_ACCOUNT_INFO, "APPLICATION_SETTINGS/SAVE_ACCOUNT_INFO", true, false},
                    {S::BALLOON_SYSTEM_TRAY, "BALLOON_TOOLTIPS/SHOW_SYSTEM_TRAY", true, false},
                    {S::BALLOON_START_SESSION, "BALLOON_TOOLTIPS/SHOW_START_SESSION", true, false},
                    {S::BALLOON_JOIN_SESSION, "BALLOON_TOOLTIPS/SHOW_JOIN_SESSION", true, false},
                    {S::BALLOON_SESSION_INFO, "BALLOON_TOOLTIPS/SHOW_SESSION_INFO", true, false},
                    {S::BALLOON_ACCOUNT_INFO, "BALLOON_TOOLTIPS/SHOW_ACCOUNT_INFO", true, false},
                    {S::BALLOON_SCHEDULER, "BALLOON_TOOLTIPS/SHOW_SCHEDULER", true, false},
                    {S::BALLOON_PROFILE_MANAGER, "BALLOON_TOOLTIPS/SHOW_PROFILE_MANAGER", true, false},
                    {S::BALLOON_WHITEBOARD, "BALLOON_TOOLTIPS/SHOW_WHITEBOARD", true, false},
                    {S::BALLOON_APPLICATION_SELECTION, "BALLOON_TOOLTIPS/SHOW_APPLICATION_SELECTION", true, false},
                    {S::BALLOON_FILE_TRANSFER, "BALLOON_TOOLTIPS/SHOW_FILE_TRANSFER", true, false},
                    {S::BALLOON_REMOTE_KEYBOARD, "BALLOON_TOOLTIPS/SHOW_REMOTE_KEYBOARD", true, false}});
    checkDeclarations<QString>(
        options(),
        {{S::LANGUAGE, "APPLICATION_SETTINGS/LANGUAGE", QString(), text},
         {S::SAVED_REC_LOCATION, "APPLICATION_SETTINGS/SAVED_REC_LOCATION", QString(), text},
         {S::TCP_HTTP_URL, "APPLICATION_SETTINGS/TCP_HTTP_URL", QString(), text},
         {S::PREFERRED_SESSION_KEY, "APPLICATION_SETTINGS/PREFERRED_SESSION_KEY", QString(), text},
         {S::RECORDER_FOLDER, "APPLICATION_SETTINGS/RECORDER_FOLDER", QString(), text},
         {S::WELCOME_SCREEN_IMAGE_FILE, "APPLICATION_SETTINGS/WELCOME_SCREEN_IMAGE_FILE", QString(), text},
         {S::PFN_COMPANY_LOGO, "APPLICATION_SETTINGS/PFN_COMPANY_LOGO", QString(), text},
         {S::URL_WELCOME_SCREEN, "APPLICATION_SETTINGS/URL_WELCOME_SCREEN", QString(), text},
         {S::URL_WAITING_LOUNGE, "APPLICATION_SETTINGS/URL_WAITING_LOUNGE", QString(), text},
         {S::URL_COMPANY_LOGO, "APPLICATION_SETTINGS/URL_COMPANY_LOGO", QString(), text},
         {S::PAUSE_TEXT, "APPLICATION_SETTINGS/PAUSE_TEXT", QStringLiteral("SESSION PAUSED"), text},
         {S::WEB_PROXY_HOST, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_HOST", QString(), text},
         {S::WEB_PROXY_PORT, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_PORT", QString(),
          QStringLiteral("3128")},
         {S::TIMED_START.key, "APPLICATION_SETTINGS/AUTO_CREATE_SESSION/KEY", QString(), text},
         {S::TIMED_START.screenName, "APPLICATION_SETTINGS/AUTO_CREATE_SESSION/SCREEN_NAME", QString(), text},
         {S::TIMED_JOIN.key, "APPLICATION_SETTINGS/AUTO_JOIN_SESSION/KEY", QString(), text},
         {S::TIMED_JOIN.screenName, "APPLICATION_SETTINGS/AUTO_JOIN_SESSION/SCREEN_NAME", QString(), text},
         {S::ACCOUNT_USERNAME, "ACCOUNT_INFORMATION/username", QString(), text},
         {S::ACCOUNT_DISPLAY_NAME, "ACCOUNT_INFORMATION/display_name", QString(), text},
         {S::WHITEBOARD_FOLDER, "WHITEBOARD_SETTINGS/folder", QString(), text},
         {S::ADDRESS_OF_WEB_DB, "AddressOfWebDb", QString(), text},
         {S::ADDRESS_OF_WEB_DB2, "AddressOfWebDb2", QString(), text}});

    // Credentials: empty by default, stored encrypted under their own place.
    struct {
        const SecretSetting& setting;
        const char* place;
    } secrets[] = {{S::WEB_PROXY_USERNAME, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_USERNAME"},
                   {S::WEB_PROXY_PASSWORD, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_PASSWORD"},
                   {S::WEB_PROXY_DOMAIN, "APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_DOMAIN"},
                   {S::TIMED_START.password, "APPLICATION_SETTINGS/AUTO_CREATE_SESSION/PASSWORD"},
                   {S::TIMED_JOIN.password, "APPLICATION_SETTINGS/AUTO_JOIN_SESSION/PASSWORD"},
                   {S::SESSION_PASSWORD, "APPLICATION_SETTINGS/SESSION_PASSWORD"},
                   {S::ACCOUNT_PASSWORD, "ACCOUNT_INFORMATION/password"}};
    for (const auto& row : secrets) {
        SCOPED_TRACE(row.place);
        QString file;
        {
            ConfigurationManager config(options());
            file = config.settingsFilePath();
            EXPECT_EQ(config.get(row.setting), QString());
            config.set(row.setting, QStringLiteral("s3cret"));
        }
        const QString stored = QSettings(file, QSettings::IniFormat).value(QLatin1String(row.place)).toString();
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
        EXPECT_EQ(ConfigurationManager(options()).get(row.setting), QStringLiteral("s3cret"));
        QFile::remove(file);
    }
}

TEST_F(ConfigurationTest, StoredTextConvertsAsQVariantDoes) {
    ConfigurationManager config(options());
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
    };
    const Case cases[] = {{"abc", 0, true},    {"", 0, false},  {"0", 0, false},  {"FALSE", 0, false},
                          {"false", 0, false}, {"no", 0, true}, {"12", 12, true}, {"-3", -3, true}};
    const SettingPath probe{"APPLICATION_SETTINGS", nullptr, "PROBE"};
    for (const Case& c : cases) {
        config.set(Setting<QString>{probe, ""}, QString::fromLatin1(c.text));
        EXPECT_EQ(config.get(Setting<int>{probe, 99}), c.asInt) << c.text;
        EXPECT_EQ(config.get(Setting<bool>{probe, !c.asBool}), c.asBool) << c.text;
    }
}

TEST_F(ConfigurationTest, ProxyHostLandsUnderItsSubgroupAndMarksBothReaders) {
    ConfigurationManager config(options());
    config.set(Settings::WEB_PROXY_HOST, QStringLiteral("proxy.example"));
    QByteArray ini = fileBytes(config.settingsFilePath());
    EXPECT_TRUE(ini.contains("[APPLICATION_SETTINGS]\nLAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=proxy.example\n"))
        << ini.constData();
    EXPECT_EQ(config.get(Settings::WEB_PROXY_HOST), QStringLiteral("proxy.example"));

    EXPECT_TRUE(config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::SessionStart));
    EXPECT_FALSE(config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::SessionStart));
    EXPECT_TRUE(config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::RequestWorker));
    config.set(Settings::PRESENTER_SCALE, 50);
    EXPECT_FALSE(config.takeProxySettingsChanged(ConfigurationManager::ProxyReader::RequestWorker));
}

TEST_F(ConfigurationTest, CredentialsAreStoredEncryptedAndReadBack) {
    const QString password = QStringLiteral("Pässwörd-€-密码");
    const QString proxyPassword = QStringLiteral("proxy-secret-42");
    {
        ConfigurationManager config(options());
        config.setAccountUserName(QStringLiteral("alice"));
        config.setAccountPassword(password);
        config.set(Settings::WEB_PROXY_PASSWORD, proxyPassword);
        config.set(Settings::TIMED_JOIN.password, QStringLiteral("join-me"));
        QByteArray ini = fileBytes(config.settingsFilePath());
        for (const QByteArray& secret :
             {password.toUtf8(), QByteArray("rd-"), proxyPassword.toUtf8(), QByteArray("join-me")})
            EXPECT_FALSE(ini.contains(secret)) << secret.constData();
        // Nor in the form QSettings reads back.
        QSettings raw(config.settingsFilePath(), QSettings::IniFormat);
        EXPECT_FALSE(
            raw.value(QStringLiteral("ACCOUNT_INFORMATION/password")).toString().contains(QStringLiteral("rd-")));
    }
    ConfigurationManager again(options());
    EXPECT_EQ(again.accountUserName(), QStringLiteral("alice"));
    EXPECT_EQ(again.accountPassword(), password);
    EXPECT_EQ(again.cachedAccountPassword(), password);
    EXPECT_EQ(again.get(Settings::WEB_PROXY_PASSWORD), proxyPassword);
    EXPECT_EQ(again.get(Settings::TIMED_JOIN.password), QStringLiteral("join-me"));
}

TEST_F(ConfigurationTest, DisplayNameIsCutTo25Characters) {
    ConfigurationManager config(options());
    QString told;
    config.setScreenNameCallback([&](const QString& name) { told = name; });
    config.setDisplayName(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"));
    EXPECT_EQ(config.displayName(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(told, QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"));
    // A character outside the basic plane is not split at the cut.
    config.setDisplayName(QString(24, QLatin1Char('x')) + QStringLiteral("😀"));
    EXPECT_EQ(config.displayName(), QString(24, QLatin1Char('x')));
}

TEST_F(ConfigurationTest, SwitchingAccountSavingOffForgetsTheStoredAccount) {
    ConfigurationManager config(options());
    config.setAccountUserName(QStringLiteral("alice"));
    config.setAccountPassword(QStringLiteral("secret"));
    config.setDisplayName(QStringLiteral("Alice"));

    // The controller keeps the working connections' credentials in step.
    WorkingConnectionList connections;
    connections.setFilePath(toLocalString(config.connectionsFilePath()));
    config.setAccountSavingListener([&](bool save) {
        connections.setKeepCredentials(save);
        connections.save();
    });
    ProxyInfo proxy;
    proxy.set(1, "proxy", 3128, "user", "pass", "DOM");
    connections.addToFront(&proxy);
    connections.save();
    ASSERT_TRUE(fileBytes(config.connectionsFilePath()).contains("DOM"));

    config.set(Settings::SAVE_ACCOUNT_INFO, false);
    EXPECT_EQ(fileBytes(config.connectionsFilePath()),
              QByteArray("type=1;host=proxy;port=3128;username=;password=;domain=\r\n"));
    EXPECT_EQ(modeOf(config.connectionsFilePath()), 0600);
    QSettings raw(config.settingsFilePath(), QSettings::IniFormat);
    EXPECT_FALSE(raw.contains(QStringLiteral("ACCOUNT_INFORMATION/username")));
    EXPECT_FALSE(raw.contains(QStringLiteral("ACCOUNT_INFORMATION/password")));
    EXPECT_FALSE(raw.contains(QStringLiteral("ACCOUNT_INFORMATION/display_name")));

    QString told;
    config.setScreenNameCallback([&](const QString& name) { told = name; });
    config.setAccountUserName(QStringLiteral("bob"));
    config.setDisplayName(QStringLiteral("Bob"));
    EXPECT_EQ(config.cachedAccountUserName(), QStringLiteral("bob"));
    EXPECT_EQ(config.accountUserName(), QString());
    EXPECT_EQ(config.displayName(), QString());
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(ConfigurationTest, AutostartFileIsWrittenRefreshedAndRemoved) {
    const QString file = home / QStringLiteral(".config/autostart/velmio.desktop");
    {
        ConfigurationManager config(options(QStringLiteral("/opt/velmio/bin/velmio")));
        EXPECT_FALSE(config.isStartOnPcStartup());
        config.setStartOnPcStartup(true);
        QByteArray entry = fileBytes(file);
        EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n")) << entry.constData();
        EXPECT_TRUE(entry.contains("\nExec=\"/opt/velmio/bin/velmio\" -asp\n")) << entry.constData();
        EXPECT_TRUE(config.isStartOnPcStartup());
    }
    {
        // The program moved: the entry is rewritten for the new path, quoted as the format wants.
        ConfigurationManager moved(options(QStringLiteral("/home/u/My $Apps/velmio\"2")));
        EXPECT_TRUE(moved.isStartOnPcStartup());
        EXPECT_TRUE(fileBytes(file).contains("\nExec=\"/home/u/My \\\\$Apps/velmio\\\\\"2\" -asp\n"))
            << fileBytes(file).constData();
        moved.setStartOnPcStartup(false);
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(moved.isStartOnPcStartup());
    }
    // A path the format cannot carry is not written.
    ConfigurationManager broken(options(QStringLiteral("/tmp/evil\nExec=/bin/sh")));
    broken.setStartOnPcStartup(true);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(ConfigurationTest, WebServiceAddressComesFromConfigOrInstallationAndIsNeverWrittenBack) {
    QDir().mkpath(home / QStringLiteral("etc"));
    {
        ConfigurationManager config(options());
        EXPECT_TRUE(config.webDbAddress().isEmpty());
        QString message = config.missingWebServiceAddressMessage();
        EXPECT_TRUE(message.contains(QStringLiteral("AddressOfWebDb"))) << message.toStdString();
        EXPECT_TRUE(message.contains(home / QStringLiteral("etc/velmio.ini"))) << message.toStdString();
    }
    ASSERT_TRUE(writeBytes(home / QStringLiteral("etc/velmio.ini"),
                           "AddressOfWebDb=https://gw.example/db/getServer.aspx\n"
                           "AddressOfWebDb2=https://mirror.example/db/getServer.aspx\n"
                           "UpdateAddress=http://update.example\n"
                           "GatewayAddress=http://gw.example/gateway/\n"
                           "ProductSiteAddress=https://www.example\n"
                           "LoginAddress=https://www.example/login\n"
                           "JoinAddress=https://www.example/join\n"
                           "DefaultAccountUser=guest\n"
                           "DefaultAccountPassword=guest-pass\n"));
    ConfigurationManager config(options());
    EXPECT_EQ(config.webDbAddress(), QStringLiteral("https://gw.example/db/getServer.aspx"));
    EXPECT_EQ(config.webDbMirrorAddress(), QStringLiteral("https://mirror.example/db/getServer.aspx"));
    EXPECT_EQ(config.updateAddress(), QStringLiteral("http://update.example"));
    EXPECT_EQ(config.gatewayAddress(), QStringLiteral("http://gw.example/gateway/"));
    EXPECT_EQ(config.installation().productSiteAddress, QStringLiteral("https://www.example"));
    EXPECT_EQ(config.installation().loginAddress, QStringLiteral("https://www.example/login"));
    EXPECT_EQ(config.installation().joinAddress, QStringLiteral("https://www.example/join"));
    EXPECT_EQ(config.installation().defaultAccountUser, QStringLiteral("guest"));
    EXPECT_EQ(config.installation().defaultAccountPassword, QStringLiteral("guest-pass"));
    EXPECT_TRUE(config.missingWebServiceAddressMessage().isEmpty());

    // The user's own file overrides; nothing is copied into it.
    config.set(Settings::CREATE_CONN_LOG, false);
    EXPECT_FALSE(fileBytes(config.settingsFilePath()).contains("AddressOfWebDb"));
    {
        QSettings raw(config.settingsFilePath(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("AddressOfWebDb"), QStringLiteral("https://own.example/db/getServer.aspx"));
    }
    EXPECT_EQ(config.webDbAddress(), QStringLiteral("https://own.example/db/getServer.aspx"));
}

TEST_F(ConfigurationTest, RecordingsGoToTheUsersFolderWhenNoneIsSet) {
    ConfigurationManager config(options());
    QString told = QStringLiteral("unset");
    config.setScreenNameCallback([&](const QString& name) { told = name; });
    config.loadRecorderFolder();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(config.recorderFolder().startsWith(home.path())) << config.recorderFolder().toStdString();
    EXPECT_TRUE(config.recorderFolder().endsWith(QStringLiteral("/Velmio/Records/")));

    config.set(Settings::RECORDER_FOLDER, QStringLiteral("/data/recordings"));
    config.loadRecorderFolder();
    EXPECT_EQ(config.recorderFolder(), QStringLiteral("/data/recordings"));
}
