#include "app/core/settings/ApplicationSettings.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/SettingsDefaults.h"
#include "app/core/settings/SettingsKeys.h"
#include "app/messages/Profile.h"

namespace velmio {

void ApplicationSettings::reload(const ConfigurationManager& config) {
    using K = SettingsKeys;
    using D = SettingsDefaults;
    auto key = [](const char* name) { return QString::fromLatin1(name); };
    m_disableAeroEffect = config.getBool(key(K::DISABLE_AERO_EFFECT), D::DISABLE_AERO_EFFECT);
    m_panelAlwaysOnTop = config.getBool(key(K::PANEL_ALWAYS_ONTOP), D::PANEL_ALWAYS_ONTOP);
    m_startOnPcStartup = config.getBool(key(K::START_ON_PC_STARTUP), D::START_ON_PC_STARTUP);
    m_showHelpBalloons = config.getBool(key(K::SHOW_HELP_BALLOONS), D::SHOW_HELP_BALLOONS);
    m_createConnLog = config.getBool(key(K::CREATE_CONN_LOG), D::CREATE_CONN_LOG);
    m_welcomeScreenImageFile = config.getString(key(K::WELCOME_SCREEN_IMAGE_FILE), QString());
    m_welcomeScreenTimeToShow = config.getInt(key(K::WELCOME_SCREEN_TIME_TO_SHOW), D::WELCOME_SCREEN_TIME_TO_SHOW);
    m_presenterScale = config.getInt(key(K::PRESENTER_SCALE), D::PRESENTER_SCALE);
}

void ApplicationSettings::reloadWithProfile(const ConfigurationManager& config) {
    if (const Profile* profile = config.selectedProfile()) {
        m_instantScreenBuildup = profile->configuration().instantScreenBuildup();
        m_pictureQuality = profile->pictureQuality();
    }
    reload(config);
}

} // namespace velmio
