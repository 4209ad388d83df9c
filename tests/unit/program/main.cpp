// The program tests share one Application (a QApplication may exist once per process),
// built on the offscreen platform in a temporary home.
#include "ProgramTestApplication.h"

#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/GalleryLanguage.h"

#include "app/core/controller/Application.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {
Application* g_application = nullptr;
}

Application& programApplication() { return *g_application; }

} // namespace velmio::test

int main(int argc, char** argv) {
    using namespace velmio;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::TempHome home;
    Jux::Options options;
    options.configuration.dataDirectory = home / "data";
    options.configuration.autostartFile = home / "autostart/velmio.desktop";
    options.runtimeFolder = home / "run";
    options.programFolder = home / "program";
    options.platform = [](Log*) { return std::make_unique<FakeDesktopPlatform>(); };
    options.keyInjector = [](Log*) { return std::make_unique<RecordingInputInjector>(); };
    options.autoSessionTick = false;
    options.openUrl = [](const QUrl&) { return true; };
    options.quit = [](int) {};
    Application app(argc, argv, std::move(options));
    test::g_application = &app;
    // The engines run as in the program (a role change attaches the new role's engine); the
    // rest of the start-up is the tests' own.
    app.controller().setUpEngines();
    test::GalleryLanguage language; // the gallery in another language, when asked
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    test::g_application = nullptr;
    return result;
}
