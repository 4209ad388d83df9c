#include "Roles.h"
#include "SceneWindow.h"
#include "StdinCommands.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace velmio::bench {

namespace {

// The photograph scenes: real photographs of Debian's mate-backgrounds package
// (scripts/deps --bench installs it). raindrops: leaves and water drops, fine grain;
// aqua: a flower before a smooth out-of-focus background (many boxes of 9-16 colours);
// twowings: a butterfly on leaves.
QString photographFile(const QString& scene) {
    if (scene == "raindrops")
        return QStringLiteral("/usr/share/backgrounds/mate/nature/RainDrops.jpg");
    if (scene == "aqua")
        return QStringLiteral("/usr/share/backgrounds/mate/nature/Aqua.jpg");
    if (scene == "twowings")
        return QStringLiteral("/usr/share/backgrounds/mate/nature/TwoWings.jpg");
    if (scene == "ladybird")
        return QStringLiteral("/usr/share/backgrounds/mate/nature/LadyBird.jpg");
    if (scene.startsWith('/'))
        return scene; // any JPEG file
    return QString();
}

} // namespace

int runScene(int argc, char** argv, const QStringList& args) {
    QApplication app(argc, argv);
    QString kind = args.value(args.indexOf("--kind") + 1);
    const QString picture = photographFile(kind);
    const QSize size = app.primaryScreen()->geometry().size();
    // A photograph's magnification: 1 (its own scale) unless --scale says more.
    const int at = args.indexOf("--scale");
    const double scale = at >= 0 ? std::clamp(args.value(at + 1).toDouble(), 1.0, 8.0) : 1.0;
    SceneWindow window(!picture.isEmpty()   ? SceneWindow::Picture
                       : kind == "photo"    ? SceneWindow::Photo
                       : kind == "grainy"   ? SceneWindow::Grainy
                       : kind == "desktop"  ? SceneWindow::Desktop
                       : kind == "document" ? SceneWindow::Document
                       : kind == "windows"  ? SceneWindow::Windows
                       : kind == "still"    ? SceneWindow::Still
                                            : SceneWindow::Pattern,
                       size, picture, scale);
    if (!window.isReady()) {
        std::printf("missing %s\n", qPrintable(picture));
        std::fflush(stdout);
        return 3;
    }
    window.setGeometry(window.screen()->geometry()); // no window manager to do it
    window.show();
    StdinCommands commands([&](const std::string& line) {
        if (line == "stats") {
            std::printf("frames=%d\n", window.framesPainted());
            std::fflush(stdout);
        }
    });
    QTimer::singleShot(1000, &app, [&window] {
        const QString description = window.description();
        std::printf("ready%s%s\n", description.isEmpty() ? "" : " ", qPrintable(description));
        std::fflush(stdout);
    });
    return app.exec();
}

} // namespace velmio::bench
