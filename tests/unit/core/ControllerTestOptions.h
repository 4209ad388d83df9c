#pragma once
// The options of a controller made by a test: every folder it writes inside the test's
// private home, and a quit that does nothing.

#include "CoreTestSupport.h"

#include "app/core/Jux.h"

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

} // namespace velmio::test
