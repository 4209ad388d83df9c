// The dialogs' services over the real controller: what the in-session settings page
// changes reaches the session settings that the controller keeps and sends to viewers.

#include "ProgramTestApplication.h"

#include "app/core/controller/Application.h"
#include "app/main/JuxDialogServices.h"
#include "app/messages/SessionSettings.h"
#include "engine/presenter/ProviderCommunicator.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

TEST(ProgramDialogServices, TheSettingsPagesChangesReachTheControllersSessionSettings) {
    Application& app = programApplication();
    JuxDialogServices services(app);
    const SessionSettings& settings = app.controller().sessionSettings();
    ASSERT_EQ(&services.sessionSettings(), &settings);
    const SessionSettings before = settings;

    const int quality = before.pictureQuality() == 3 ? 2 : 3;
    services.setPictureQuality(quality);
    EXPECT_EQ(settings.pictureQuality(), quality);
    const bool instant = !before.profileConfigurationPreferences().instantScreenBuildup();
    services.setInstantScreen(instant);
    EXPECT_EQ(settings.profileConfigurationPreferences().instantScreenBuildup(), instant);
    EXPECT_EQ(app.controller().presenterEngine().screenChannel().instantScreen(), instant);
    PresenterFeatures presenter = before.presenterFeatures();
    presenter.setChat(!presenter.chat());
    ViewerFeatures viewer = before.viewerFeatures();
    viewer.setPointer(!viewer.pointer());
    services.setSessionFeatures(presenter, viewer);
    EXPECT_EQ(settings.presenterFeatures(), presenter);
    EXPECT_EQ(settings.viewerFeatures(), viewer);
    EXPECT_EQ(settings.pictureQuality(), quality); // the features leave the rest alone

    services.setPictureQuality(before.pictureQuality());
    services.setInstantScreen(before.profileConfigurationPreferences().instantScreenBuildup());
    services.setSessionFeatures(before.presenterFeatures(), before.viewerFeatures());
}

} // namespace
} // namespace velmio::test
