// velmio-test-pattern: a full-screen window with a moving test pattern, for a display that
// has nothing else to share (the demo's headless run and tests on a private Xvfb). Runs
// until it is closed or ended by a signal.

#include "TestPatternWindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmio::TestPatternWindow pattern;
    pattern.showFullScreen();
    pattern.setGeometry(pattern.screen()->geometry()); // there may be no window manager
    return app.exec();
}
