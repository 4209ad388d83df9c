#include "Roles.h"
#include "SceneWindow.h"
#include "StdinCommands.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace velmio::bench {

int runScene(int argc, char** argv, const QStringList& args) {
    QApplication app(argc, argv);
    QString kind = args.value(args.indexOf("--kind") + 1);
    SceneWindow window(kind == "photo"    ? SceneWindow::Photo
                       : kind == "grainy" ? SceneWindow::Grainy
                       : kind == "still"  ? SceneWindow::Still
                                          : SceneWindow::Pattern);
    window.setGeometry(window.screen()->geometry()); // no window manager to do it
    window.show();
    StdinCommands commands([&](const std::string& line) {
        if (line == "stats") {
            std::printf("frames=%d\n", window.framesPainted());
            std::fflush(stdout);
        }
    });
    QTimer::singleShot(1000, &app, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}

} // namespace velmio::bench
