// The X11 whiteboard tests need a QApplication on the X server itself; without a display
// there is nothing to test and the program says so.
#include <gtest/gtest.h>

#include <QApplication>

#include <X11/Xlib.h>

#include <cstdio>

// The X platform plugin's session bus connection keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("no X display (scripts/test runs these under xvfb-run): skipped\n");
        return 0;
    }
    XCloseDisplay(display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
