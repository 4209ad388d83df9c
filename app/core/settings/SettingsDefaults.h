#pragma once
// SettingsDefaults: the value each configuration key reads as when config.ini does not
// hold it. The readers pass these to ConfigurationManager's getters.
//
// Constants only; any thread may read them.

#include "app/messages/SettingsXml.h"

namespace velmio {

struct SettingsDefaults {
    static constexpr bool DISABLE_AERO_EFFECT = true;
    static constexpr const char* LANGUAGE = "";
    static constexpr bool PANEL_ALWAYS_ONTOP = true;
    static constexpr bool START_ON_PC_STARTUP = true;
    static constexpr bool SHOW_HELP_BALLOONS = true;
    static constexpr bool CREATE_CONN_LOG = false;
    static constexpr const char* SAVED_REC_LOCATION = "";
    static constexpr int PRESENTER_SCALE = 100;
    static constexpr const char* TCP_HTTP_URL = "";
    static constexpr bool SHOW_PARTICIPANTS = true;
    static constexpr bool USE_PREFERRED_SESSION_KEY = false;
    static constexpr const char* PREFERRED_SESSION_KEY = "";
    static constexpr bool USE_SESSION_PASSWORD = false;
    static constexpr bool SAVE_ACCOUNT_INFO = true;
    static constexpr int WEB_PROXY_TYPE = 0;
    // The request worker reads the proxy type with this default instead.
    static constexpr int WEB_PROXY_TYPE_FOR_REQUESTS = -1;
    static constexpr int WEB_PROXY_PORT = 0;
    static constexpr int AUTO_SESSION_TIME = 0;
    static constexpr int WELCOME_SCREEN_TIME_TO_SHOW = 0;
    static constexpr bool AUTO_INSTALL_SERVICE = true;
    static constexpr const char* PAUSE_TEXT = "SESSION PAUSED"; // shown translated
    static constexpr int SELECTED_PROFILE_ID = 0;
    static constexpr int DEFAULT_PROFILE_ID = 0;
    static constexpr bool BALLOON_VISIBLE = true;
    static constexpr int PICTURE_QUALITY = DefaultPictureQuality;
};

} // namespace velmio
