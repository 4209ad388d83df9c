#pragma once
// SettingsKeys: the names of every group and key of config.ini, defined once. The texts are
// the file's own and must not change: existing files are read by them. The values the
// program reads and writes are declared with their types and defaults in Settings.h; only
// those declarations use these names.
//
// Constants only; any thread may read them.

namespace velmio {

struct SettingsKeys {
    static constexpr const char* PROFILES = "profiles";
    static constexpr const char* SELECTED_PROFILE = "selected_profile";
    static constexpr const char* SELECTED_PROFILE_ID = "selected_profile_Id";
    static constexpr const char* DEFAULT_PROFILE = "default_profile";
    static constexpr const char* DEFAULT_PROFILE_ID = "default_profile_Id";
    static constexpr const char* ACCOUNT_INFORMATION = "ACCOUNT_INFORMATION";
    static constexpr const char* USERNAME = "username";
    static constexpr const char* ACCOUNT_PASSWORD = "password";
    static constexpr const char* DISPLAY_NAME = "display_name";
    static constexpr const char* SCHEDULER_SETTINGS = "SCHEDULER_SETTINGS";
    static constexpr const char* TODAY_SESSIONS = "TODAY_SESSIONS";
    static constexpr const char* APPLICATION_SETTINGS = "APPLICATION_SETTINGS";
    static constexpr const char* DISABLE_AERO_EFFECT = "DISABLE_AERO_EFFECT";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* PANEL_ALWAYS_ONTOP = "PANEL_ALWAYS_ONTOP";
    static constexpr const char* START_ON_PC_STARTUP = "START_ON_PC_STARTUP";
    static constexpr const char* SHOW_HELP_BALLOONS = "SHOW_HELP_BALLOONS";
    static constexpr const char* CREATE_CONN_LOG = "CREATE_CONN_LOG";
    static constexpr const char* SAVED_REC_LOCATION = "SAVED_REC_LOCATION";
    static constexpr const char* PRESENTER_SCALE = "PRESENTER_SCALE";
    static constexpr const char* MINIMIZE_TO_SYSTEM_TRAY = "MINIMIZE_TO_SYSTEM_TRAY";
    static constexpr const char* ALT_SERVER_URL = "ALT_SERVER_URL";
    static constexpr const char* ALT_SERVER_URL2 = "ALT_SERVER_URL2";
    static constexpr const char* TCP_HTTP_URL = "TCP_HTTP_URL";
    static constexpr const char* NEW_HTTP_CONNECTION_DELAY = "NEW_HTTP_CONNECTION_DELAY";
    static constexpr const char* HIDE_WALLPAPER = "HIDE_WALLPAPER";
    static constexpr const char* SHOW_PARTICIPANTS = "SHOW_PARTICIPANTS";
    static constexpr const char* USE_PREFERRED_SESSION_KEY = "USE_PREFERRED_SESSION_KEY";
    static constexpr const char* PREFERRED_SESSION_KEY = "PREFERRED_SESSION_KEY";
    static constexpr const char* USE_SESSION_PASSWORD = "USE_SESSION_PASSWORD";
    static constexpr const char* SESSION_PASSWORD = "SESSION_PASSWORD";
    static constexpr const char* SAVE_PASSWORDS = "SAVE_PASSWORDS";
    static constexpr const char* SHOW_SPALASH = "SHOW_SPALASH";
    static constexpr const char* AUTO_CREATE_SESSION = "AUTO_CREATE_SESSION";
    static constexpr const char* SESSION_GROUP = "SESSION_GROUP";
    static constexpr const char* SAVE_ACCOUNT_INFO = "SAVE_ACCOUNT_INFO";
    static constexpr const char* LAST_CONFIG_SETTINGS = "LAST_CONFIG_SETTINGS";
    static constexpr const char* WEB_PROXY_TYPE = "WEB_PROXY_TYPE";
    static constexpr const char* WEB_PROXY_HOST = "WEB_PROXY_HOST";
    static constexpr const char* WEB_PROXY_PORT = "WEB_PROXY_PORT";
    static constexpr const char* WEB_PROXY_USERNAME = "WEB_PROXY_USERNAME";
    static constexpr const char* WEB_PROXY_PASSWORD = "WEB_PROXY_PASSWORD";
    static constexpr const char* WEB_PROXY_DOMAIN = "WEB_PROXY_DOMAIN";
    // The same text as AUTO_CREATE_SESSION, used as the subgroup of the timed start.
    static constexpr const char* AUTO_CREATE_SESSION_GROUP = "AUTO_CREATE_SESSION";
    static constexpr const char* AUTO_JOIN_SESSION = "AUTO_JOIN_SESSION";
    static constexpr const char* TIME = "TIME";
    static constexpr const char* KEY = "KEY";
    static constexpr const char* PASSWORD = "PASSWORD";
    static constexpr const char* SCREEN_NAME = "SCREEN_NAME";
    static constexpr const char* RECORDER_FOLDER = "RECORDER_FOLDER";
    static constexpr const char* WELCOME_SCREEN_TIME_TO_SHOW = "WELCOME_SCREEN_TIME_TO_SHOW";
    static constexpr const char* WELCOME_SCREEN_IMAGE_FILE = "WELCOME_SCREEN_IMAGE_FILE";
    static constexpr const char* PFN_WAITING_LOUNGE = "PFN_WAITING_LOUNGE";
    static constexpr const char* PFN_COMPANY_LOGO = "PFN_COMPANY_LOGO";
    static constexpr const char* URL_WELCOME_SCREEN = "URL_WELCOME_SCREEN";
    static constexpr const char* URL_WAITING_LOUNGE = "URL_WAITING_LOUNGE";
    static constexpr const char* URL_COMPANY_LOGO = "URL_COMPANY_LOGO";
    static constexpr const char* AUTO_INSTALL_SERVICE = "AUTO_INSTALL_SERVICE";
    static constexpr const char* PAUSE_TEXT = "PAUSE_TEXT";
    static constexpr const char* WHITEBOARD_SETTINGS = "WHITEBOARD_SETTINGS";
    static constexpr const char* BALLOON_TOOLTIPS = "BALLOON_TOOLTIPS";
    static constexpr const char* SHOW_SYSTEM_TRAY = "SHOW_SYSTEM_TRAY";
    static constexpr const char* SHOW_START_SESSION = "SHOW_START_SESSION";
    static constexpr const char* SHOW_JOIN_SESSION = "SHOW_JOIN_SESSION";
    static constexpr const char* SHOW_SESSION_INFO = "SHOW_SESSION_INFO";
    static constexpr const char* SHOW_ACCOUNT_INFO = "SHOW_ACCOUNT_INFO";
    static constexpr const char* SHOW_SCHEDULER = "SHOW_SCHEDULER";
    static constexpr const char* SHOW_PROFILE_MANAGER = "SHOW_PROFILE_MANAGER";
    static constexpr const char* SHOW_WHITEBOARD = "SHOW_WHITEBOARD";
    static constexpr const char* SHOW_APPLICATION_SELECTION = "SHOW_APPLICATION_SELECTION";
    static constexpr const char* SHOW_FILE_TRANSFER = "SHOW_FILE_TRANSFER";
    static constexpr const char* SHOW_REMOTE_KEYBOARD = "SHOW_REMOTE_KEYBOARD";

    // Keys outside any group.
    static constexpr const char* ADDRESS_OF_WEB_DB = "AddressOfWebDb";
    static constexpr const char* ADDRESS_OF_WEB_DB2 = "AddressOfWebDb2";
    // The key under WHITEBOARD_SETTINGS.
    static constexpr const char* WHITEBOARD_FOLDER = "folder";
};

} // namespace velmio
