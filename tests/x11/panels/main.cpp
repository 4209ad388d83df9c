// The main-window tests on X: a QApplication on the X display of the Xvfb server scripts/test starts. Without
// a display (listing the tests, or a run without Xvfb) it starts offscreen and the tests
// skip themselves.
#include <gtest/gtest.h>

#include <QApplication>

// Qt's X11 platform opens a D-Bus connection whose library keeps a buffer until exit; that
// is the system library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
