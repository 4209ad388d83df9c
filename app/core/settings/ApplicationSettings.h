#pragma once
// ApplicationSettings: the controller's snapshot of the general settings, re-read from the
// configuration at the start of every presenter or viewer session.
//
// GUI thread only.

#include <QString>

namespace velmio {

class ConfigurationManager;

class ApplicationSettings {
public:
    ApplicationSettings() = default;

    // DISABLE_AERO_EFFECT, PANEL_ALWAYS_ONTOP, START_ON_PC_STARTUP, SHOW_HELP_BALLOONS,
    // CREATE_CONN_LOG, WELCOME_SCREEN_IMAGE_FILE, WELCOME_SCREEN_TIME_TO_SHOW and
    // PRESENTER_SCALE, with their defaults.
    void reload(const ConfigurationManager& config);
    // Instant screen build-up and picture quality from the selected profile (when there
    // is one), then reload().
    void reloadWithProfile(const ConfigurationManager& config);

    bool disableAeroEffect() const { return m_disableAeroEffect; }
    bool panelAlwaysOnTop() const { return m_panelAlwaysOnTop; }
    bool startOnPcStartup() const { return m_startOnPcStartup; }
    bool showHelpBalloons() const { return m_showHelpBalloons; }
    bool createConnLog() const { return m_createConnLog; }
    bool instantScreenBuildup() const { return m_instantScreenBuildup; }
    int pictureQuality() const { return m_pictureQuality; }
    int presenterScale() const { return m_presenterScale; }
    const QString& welcomeScreenImageFile() const { return m_welcomeScreenImageFile; }
    int welcomeScreenTimeToShow() const { return m_welcomeScreenTimeToShow; }

private:
    bool m_disableAeroEffect = true;
    bool m_panelAlwaysOnTop = true;
    bool m_startOnPcStartup = true;
    bool m_showHelpBalloons = true;
    bool m_createConnLog = false;
    bool m_instantScreenBuildup = false;
    int m_pictureQuality = 3;
    int m_presenterScale = 100;
    QString m_welcomeScreenImageFile;
    int m_welcomeScreenTimeToShow = 0;
};

} // namespace velmio
