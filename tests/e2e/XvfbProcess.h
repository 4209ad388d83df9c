#pragma once
// XvfbProcess: a private Xvfb server of the given size for one test, gone with the object
// (see XServerProcess). The program tests, the viewer tests and the shipping program's tests
// all use it.

#include "tests/support/XServerProcess.h"

#include <string>

namespace velmio::test {

class XvfbProcess : public XServerProcess {
public:
    XvfbProcess(int width, int height)
        : XServerProcess("Xvfb", {"-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                                  "-nolisten", "tcp"}) {}
};

} // namespace velmio::test
