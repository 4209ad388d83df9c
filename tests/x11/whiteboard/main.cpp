// The X11 whiteboard tests need a QApplication on the X server itself. Without a display the
// tests are still listed and each skips itself before touching a widget.
#include <gtest/gtest.h>

#include <QApplication>

#include <X11/Xlib.h>

#include <memory>

// The X platform plugin's session bus connection keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
