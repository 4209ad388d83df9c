#pragma once
// The options of a controller made by a test: every folder it writes inside the test's
// private home, and a quit that does nothing; and the controller with its configuration.

#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"

#include "app/core/controller/Jux.h"

namespace velmio::test {

inline Jux::Options optionsIn(const TempHome& home) {
    Jux::Options options;
    options.configuration.dataDirectory = home / QStringLiteral("data");
    options.configuration.autostartFile = home / QStringLiteral("autostart.desktop");
    options.runtimeFolder = home.path();
    options.programFolder = home.path();
    options.quit = [](int) {};
    return options;
}

// The same on the fake desktop and key injector, without the timed-session tick.
inline Jux::Options fakeDesktopOptionsIn(const TempHome& home) {
    Jux::Options options;
    options.configuration.dataDirectory = home / QStringLiteral("data");
    options.configuration.autostartFile = home / QStringLiteral("autostart/velmio.desktop");
    options.runtimeFolder = home / QStringLiteral("run");
    options.programFolder = home / QStringLiteral("program");
    options.platform = [](Log*) { return std::make_unique<FakeDesktopPlatform>(); };
    options.keyInjector = [](Log*) { return std::make_unique<RecordingInputInjector>(); };
    options.autoSessionTick = false;
    options.quit = [](int) {};
    return options;
}

// What the application holds, for a test: the configuration built from the options' files
// and the controller on it, declared in this order so that the configuration outlives the
// controller.
struct TestController {
    explicit TestController(Jux::Options options) : config(options.configuration), jux(config, std::move(options)) {}
    ConfigurationManager config;
    Jux jux;
};

} // namespace velmio::test
