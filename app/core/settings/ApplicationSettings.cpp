#include "app/core/settings/ApplicationSettings.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/messages/Profile.h"

namespace velmio {

void ApplicationSettings::reload(const ConfigurationManager& config) {
    m_disableAeroEffect = config.get(Settings::DISABLE_AERO_EFFECT);
    m_panelAlwaysOnTop = config.get(Settings::PANEL_ALWAYS_ONTOP);
    m_startOnPcStartup = config.get(Settings::START_ON_PC_STARTUP);
    m_showHelpBalloons = config.get(Settings::SHOW_HELP_BALLOONS);
    m_createConnLog = config.get(Settings::CREATE_CONN_LOG);
    m_welcomeScreenImageFile = config.get(Settings::WELCOME_SCREEN_IMAGE_FILE);
    m_welcomeScreenTimeToShow = config.get(Settings::WELCOME_SCREEN_TIME_TO_SHOW);
    m_presenterScale = config.get(Settings::PRESENTER_SCALE);
}

void ApplicationSettings::reloadWithProfile(const ConfigurationManager& config) {
    if (const Profile* profile = config.selectedProfile()) {
        m_instantScreenBuildup = profile->configuration().instantScreenBuildup();
        m_pictureQuality = profile->pictureQuality();
    }
    reload(config);
}

} // namespace velmio
