#pragma once
// Settings: every value of config.ini the program reads or writes, each declared once with
// its place in the file, its type and its default (Setting.h). The key texts are the file's
// own (SettingsKeys.h) and must not change: existing files are read by them.
//
// Constants only; any thread may read them.

#include "app/core/settings/Setting.h"
#include "app/core/settings/SettingsKeys.h"

namespace velmio {

namespace settingpaths {

using K = SettingsKeys;

constexpr SettingPath app(const char* key) { return {K::APPLICATION_SETTINGS, nullptr, key}; }
constexpr SettingPath proxy(const char* key) { return {K::APPLICATION_SETTINGS, K::LAST_CONFIG_SETTINGS, key}; }
constexpr SettingPath timedStart(const char* key) {
    return {K::APPLICATION_SETTINGS, K::AUTO_CREATE_SESSION_GROUP, key};
}
constexpr SettingPath timedJoin(const char* key) { return {K::APPLICATION_SETTINGS, K::AUTO_JOIN_SESSION, key}; }
constexpr SettingPath account(const char* key) { return {K::ACCOUNT_INFORMATION, nullptr, key}; }
constexpr SettingPath profiles(const char* key) { return {K::PROFILES, nullptr, key}; }
constexpr SettingPath balloon(const char* key) { return {K::BALLOON_TOOLTIPS, nullptr, key}; }

} // namespace settingpaths

// A timed start or join: when (seconds since 1970, 0: none), and what to start or join with.
struct TimedSessionSettings {
    Setting<int> time;
    Setting<QString> key;
    SecretSetting password;
    Setting<QString> screenName;
};

struct Settings {
    using K = SettingsKeys;

    // APPLICATION_SETTINGS: the settings pages and the program's own records.
    static constexpr Setting<bool> DISABLE_AERO_EFFECT{settingpaths::app(K::DISABLE_AERO_EFFECT), true};
    static constexpr Setting<QString> LANGUAGE{settingpaths::app(K::LANGUAGE), ""}; // "": the system's
    static constexpr Setting<bool> PANEL_ALWAYS_ONTOP{settingpaths::app(K::PANEL_ALWAYS_ONTOP), true};
    static constexpr Setting<bool> START_ON_PC_STARTUP{settingpaths::app(K::START_ON_PC_STARTUP), true};
    static constexpr Setting<bool> SHOW_HELP_BALLOONS{settingpaths::app(K::SHOW_HELP_BALLOONS), true};
    static constexpr Setting<bool> CREATE_CONN_LOG{settingpaths::app(K::CREATE_CONN_LOG), false};
    static constexpr Setting<QString> SAVED_REC_LOCATION{settingpaths::app(K::SAVED_REC_LOCATION), ""};
    static constexpr Setting<int> PRESENTER_SCALE{settingpaths::app(K::PRESENTER_SCALE), 100};
    static constexpr Setting<QString> TCP_HTTP_URL{settingpaths::app(K::TCP_HTTP_URL), ""};
    static constexpr Setting<bool> SHOW_PARTICIPANTS{settingpaths::app(K::SHOW_PARTICIPANTS), true};
    static constexpr Setting<bool> USE_PREFERRED_SESSION_KEY{settingpaths::app(K::USE_PREFERRED_SESSION_KEY), false};
    static constexpr Setting<QString> PREFERRED_SESSION_KEY{settingpaths::app(K::PREFERRED_SESSION_KEY), ""};
    static constexpr Setting<bool> USE_SESSION_PASSWORD{settingpaths::app(K::USE_SESSION_PASSWORD), false};
    // Stored encrypted; one written by hand in plain text is read as such (ConfigurationManager::take).
    static constexpr SecretSetting SESSION_PASSWORD{settingpaths::app(K::SESSION_PASSWORD)};
    static constexpr Setting<bool> SAVE_ACCOUNT_INFO{settingpaths::app(K::SAVE_ACCOUNT_INFO), true};
    // "": the recordings folder of the documents (ConfigurationManager::defaultRecordingsFolder).
    static constexpr Setting<QString> RECORDER_FOLDER{settingpaths::app(K::RECORDER_FOLDER), ""};
    static constexpr Setting<int> WELCOME_SCREEN_TIME_TO_SHOW{settingpaths::app(K::WELCOME_SCREEN_TIME_TO_SHOW), 0};
    static constexpr Setting<QString> WELCOME_SCREEN_IMAGE_FILE{settingpaths::app(K::WELCOME_SCREEN_IMAGE_FILE), ""};
    static constexpr Setting<QString> PFN_COMPANY_LOGO{settingpaths::app(K::PFN_COMPANY_LOGO), ""};
    static constexpr Setting<QString> URL_WELCOME_SCREEN{settingpaths::app(K::URL_WELCOME_SCREEN), ""};
    static constexpr Setting<QString> URL_WAITING_LOUNGE{settingpaths::app(K::URL_WAITING_LOUNGE), ""};
    static constexpr Setting<QString> URL_COMPANY_LOGO{settingpaths::app(K::URL_COMPANY_LOGO), ""};
    // Shown translated while it is the default (ConfigurationManager::pauseText).
    static constexpr Setting<QString> PAUSE_TEXT{settingpaths::app(K::PAUSE_TEXT), "SESSION PAUSED"};

    // APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS: the proxy of the last working connection.
    static constexpr Setting<int> WEB_PROXY_TYPE{settingpaths::proxy(K::WEB_PROXY_TYPE), 0};
    // The request worker reads the type with -1 for "none saved", so that it keeps its own
    // connection list until a proxy was saved or entered; everyone else reads 0 (direct).
    static constexpr Setting<int> WEB_PROXY_TYPE_FOR_REQUESTS{settingpaths::proxy(K::WEB_PROXY_TYPE), -1};
    static constexpr Setting<QString> WEB_PROXY_HOST{settingpaths::proxy(K::WEB_PROXY_HOST), ""};
    // A text: the settings page and the connection-failure dialog show it as entered ("" when
    // none); the connections read it as a number ("" is 0).
    static constexpr Setting<QString> WEB_PROXY_PORT{settingpaths::proxy(K::WEB_PROXY_PORT), ""};
    static constexpr SecretSetting WEB_PROXY_USERNAME{settingpaths::proxy(K::WEB_PROXY_USERNAME)};
    static constexpr SecretSetting WEB_PROXY_PASSWORD{settingpaths::proxy(K::WEB_PROXY_PASSWORD)};
    static constexpr SecretSetting WEB_PROXY_DOMAIN{settingpaths::proxy(K::WEB_PROXY_DOMAIN)};

    // APPLICATION_SETTINGS/AUTO_CREATE_SESSION and AUTO_JOIN_SESSION: the timed start and join.
    static constexpr TimedSessionSettings TIMED_START{{settingpaths::timedStart(K::TIME), 0},
                                                      {settingpaths::timedStart(K::KEY), ""},
                                                      {settingpaths::timedStart(K::PASSWORD)},
                                                      {settingpaths::timedStart(K::SCREEN_NAME), ""}};
    static constexpr TimedSessionSettings TIMED_JOIN{{settingpaths::timedJoin(K::TIME), 0},
                                                     {settingpaths::timedJoin(K::KEY), ""},
                                                     {settingpaths::timedJoin(K::PASSWORD)},
                                                     {settingpaths::timedJoin(K::SCREEN_NAME), ""}};

    // ACCOUNT_INFORMATION: written only while SAVE_ACCOUNT_INFO is on.
    static constexpr Setting<QString> ACCOUNT_USERNAME{settingpaths::account(K::USERNAME), ""};
    static constexpr SecretSetting ACCOUNT_PASSWORD{settingpaths::account(K::ACCOUNT_PASSWORD)};
    static constexpr Setting<QString> ACCOUNT_DISPLAY_NAME{settingpaths::account(K::DISPLAY_NAME), ""};

    // profiles: 0 is "none chosen".
    static constexpr Setting<int> SELECTED_PROFILE_ID{settingpaths::profiles(K::SELECTED_PROFILE_ID), 0};
    static constexpr Setting<int> DEFAULT_PROFILE_ID{settingpaths::profiles(K::DEFAULT_PROFILE_ID), 0};

    // WHITEBOARD_SETTINGS: where the whiteboard was last saved.
    static constexpr Setting<QString> WHITEBOARD_FOLDER{{K::WHITEBOARD_SETTINGS, nullptr, K::WHITEBOARD_FOLDER}, ""};

    // Outside any group, never written: the web database's address and its mirror ("": the
    // installation's).
    static constexpr Setting<QString> ADDRESS_OF_WEB_DB{{nullptr, nullptr, K::ADDRESS_OF_WEB_DB}, ""};
    static constexpr Setting<QString> ADDRESS_OF_WEB_DB2{{nullptr, nullptr, K::ADDRESS_OF_WEB_DB2}, ""};

    // BALLOON_TOOLTIPS: whether each help balloon still shows (its box was not unchecked).
    static constexpr Setting<bool> BALLOON_SYSTEM_TRAY{settingpaths::balloon(K::SHOW_SYSTEM_TRAY), true};
    static constexpr Setting<bool> BALLOON_START_SESSION{settingpaths::balloon(K::SHOW_START_SESSION), true};
    static constexpr Setting<bool> BALLOON_JOIN_SESSION{settingpaths::balloon(K::SHOW_JOIN_SESSION), true};
    static constexpr Setting<bool> BALLOON_SESSION_INFO{settingpaths::balloon(K::SHOW_SESSION_INFO), true};
    static constexpr Setting<bool> BALLOON_ACCOUNT_INFO{settingpaths::balloon(K::SHOW_ACCOUNT_INFO), true};
    static constexpr Setting<bool> BALLOON_SCHEDULER{settingpaths::balloon(K::SHOW_SCHEDULER), true};
    static constexpr Setting<bool> BALLOON_PROFILE_MANAGER{settingpaths::balloon(K::SHOW_PROFILE_MANAGER), true};
    static constexpr Setting<bool> BALLOON_WHITEBOARD{settingpaths::balloon(K::SHOW_WHITEBOARD), true};
    static constexpr Setting<bool> BALLOON_APPLICATION_SELECTION{settingpaths::balloon(K::SHOW_APPLICATION_SELECTION),
                                                                 true};
    static constexpr Setting<bool> BALLOON_FILE_TRANSFER{settingpaths::balloon(K::SHOW_FILE_TRANSFER), true};
    static constexpr Setting<bool> BALLOON_REMOTE_KEYBOARD{settingpaths::balloon(K::SHOW_REMOTE_KEYBOARD), true};
    // Switching the help balloons on shows these again (the remote keyboard's stays as it is).
    static constexpr Setting<bool> BALLOONS_RESET_TOGETHER[] = {BALLOON_SYSTEM_TRAY,           BALLOON_START_SESSION,
                                                                BALLOON_JOIN_SESSION,          BALLOON_SESSION_INFO,
                                                                BALLOON_ACCOUNT_INFO,          BALLOON_SCHEDULER,
                                                                BALLOON_PROFILE_MANAGER,       BALLOON_WHITEBOARD,
                                                                BALLOON_APPLICATION_SELECTION, BALLOON_FILE_TRANSFER};
};

} // namespace velmio
