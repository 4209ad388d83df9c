#pragma once
// The whole screen of an X display as the server shows it: one GetImage of the root window,
// taken from outside the programs. Windows that come, go or change meanwhile cannot make it
// fail (xwd, which reads each window of another visual on its own, fails with BadMatch when
// one of them is unmapped while it reads). The root's size is asked of the server, not of
// Xlib, which keeps the size the screen had when the connection opened (a screen resized
// through RandR has another). A null image when the server gives none.
//
// The caller's thread; nothing is thrown.

#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace velmio::test {

inline QImage rootPicture(Display* display) {
    XWindowAttributes root;
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root))
        return QImage();
    const int width = root.width;
    const int height = root.height;
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (static_cast<QRgb>(XGetPixel(image, x, y)) & 0xffffffu);
    }
    XDestroyImage(image);
    return out;
}

} // namespace velmio::test
