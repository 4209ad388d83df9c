// scripts/demo as a user runs it. On one display (a private X server with openbox, or a bare
// one without it) both programs' main windows stand side by side: the viewer's must not hide
// the presenter's. And the build the script starts shows its progress instead of leaving
// the terminal silent for minutes (checked with a stand-in for cmake whose build fails at
// once, so that nothing else runs).

#include "ProgramProcess.h"
#include "XvfbProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velmio::test {
namespace {

std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Windows come and go while the test looks at them (a frame is torn down, a pop-up closes):
// a request about a window that is gone fails and is skipped instead of ending the program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

struct IgnoredXErrors {
    IgnoredXErrors() : previous(XSetErrorHandler(ignoreError)) {}
    ~IgnoredXErrors() { XSetErrorHandler(previous); }
    int (*previous)(Display*, XErrorEvent*);
};

// A window's title (_NET_WM_NAME, else WM_NAME), empty when it has none.
std::string titleOf(Display* display, Window window) {
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const Atom property = XInternAtom(display, name, False);
        if (XGetWindowProperty(display, window, property, 0, 256, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (format == 8 && !title.empty())
                return title;
        }
    }
    return {};
}

// Where the shown windows whose title begins with `title` stand on the screen (only those
// `width` pixels wide, unless it is 0): the clients under the root (bare) or under the
// window manager's frames.
std::vector<QRect> windowsOf(Display* display, const std::string& title, int width) {
    std::vector<QRect> found;
    const Window root = DefaultRootWindow(display);
    std::vector<Window> candidates;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            candidates.push_back(children[i]);
            Window* inner = nullptr;
            unsigned innerCount = 0;
            if (XQueryTree(display, children[i], &rootReturn, &parent, &inner, &innerCount)) {
                for (unsigned j = 0; j < innerCount; ++j)
                    candidates.push_back(inner[j]);
                if (inner)
                    XFree(inner);
            }
        }
        if (children)
            XFree(children);
    }
    for (Window w : candidates) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, w, &attributes) || attributes.map_state != IsViewable ||
            (width && attributes.width != width) || titleOf(display, w).rfind(title, 0) != 0)
            continue;
        int x = 0, y = 0;
        Window child = 0;
        if (XTranslateCoordinates(display, w, root, 0, 0, &x, &y, &child))
            found.emplace_back(x, y, attributes.width, attributes.height);
    }
    return found;
}

std::string text(const std::vector<QRect>& rects) {
    std::string out;
    for (const QRect& r : rects)
        out += QStringLiteral("[%1,%2 %3x%4] ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    return out;
}

TEST(DemoScriptE2e, OnOneDisplayTheViewersMainWindowDoesNotHideThePresenters) {
    XvfbProcess server(1024, 768);
    ASSERT_TRUE(server.isUp()) << "Xvfb did not start (scripts/deps installs it)";
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr);
    IgnoredXErrors ignored;
    TempFolder home;
    std::unique_ptr<ProgramProcess> manager;
    if (const std::string openbox = programOnPath("openbox"); !openbox.empty())
        manager = std::make_unique<ProgramProcess>(
            openbox, std::vector<std::string>{},
            std::vector<std::string>{"DISPLAY=" + server.name(), "HOME=" + home.path()}, "/dev/null");
    const std::string errors = home.path() + "/demo.err";
    ProgramProcess demo("/bin/bash", {VELMIO_DEMO_SCRIPT, "--build", VELMIO_BUILD_DIR}, {"DISPLAY=" + server.name()},
                        errors);
    ASSERT_TRUE(demo.isStarted());

    // Both main windows (250 pixels wide, titled with the product name) apart, once the
    // viewer's window shows the presenter's screen.
    std::vector<QRect> mains;
    const bool apart = waitUntil(
        [&] {
            mains = windowsOf(display, "Velmio", 250);
            return mains.size() == 2 && !mains[0].intersects(mains[1]) && !windowsOf(display, "Velmio - ", 0).empty();
        },
        std::chrono::minutes(2));
    EXPECT_TRUE(apart) << "main windows: " << text(mains) << "\n" << fileText(errors);

    demo.signal(SIGINT);
    EXPECT_NE(demo.waitExit(30000), -1) << fileText(errors);
    XCloseDisplay(display);
}

TEST(DemoScriptE2e, TheFirstBuildShowsItsProgress) {
    // A cmake that configures nothing and whose build prints one step and fails.
    TempFolder bin;
    const std::string stand_in = bin.path() + "/cmake";
    {
        std::ofstream script(stand_in);
        script << "#!/bin/sh\n"
                  "case \" $* \" in\n"
                  "  *\" --build \"*) echo '[1/596] Building CXX object foundation/base/Exception.cpp.o'; exit 1 ;;\n"
                  "esac\n"
                  "exit 0\n";
    }
    ASSERT_EQ(::chmod(stand_in.c_str(), 0755), 0);
    const std::string errors = bin.path() + "/demo.err";
    const char* path = std::getenv("PATH");
    ProgramProcess demo("/bin/bash", {VELMIO_DEMO_SCRIPT, "--headless"},
                        {"PATH=" + bin.path() + ":" + (path ? path : "/usr/bin:/bin")}, errors);
    ASSERT_TRUE(demo.isStarted());
    EXPECT_NE(demo.waitExit(60000), 0);
    EXPECT_NE(fileText(errors).find("[1/596] Building CXX object foundation/base/Exception.cpp.o"), std::string::npos)
        << fileText(errors);
}

} // namespace
} // namespace velmio::test
