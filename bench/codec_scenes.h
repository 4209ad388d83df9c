#pragma once
// Deterministic 1920 x 1080 screens for the codec benchmark, drawn offscreen with QPainter
// (DejaVu Sans from the system's fonts, fixed seeds). Needs a QGuiApplication (offscreen
// platform is enough).

#include <QImage>

namespace velmio::scenes {

constexpr int width = 1920;
constexpr int height = 1080;

// S1: an office desktop: wallpaper, a text editor, a file list, a task bar.
struct Office {
    int typed = 0;       // characters typed on the last line of the editor
    bool dialog = false; // a "save changes" dialog over the editor
    int listOffsetX = 0; // the file list window, dragged by this much
    int listOffsetY = 0;
};
QImage office(const Office& state);

// S2: a photo viewer showing photo number `photo`.
QImage photoViewer(int photo);

// S3: a document editor scrolled down by `lines` lines.
QImage document(int lines);

} // namespace velmio::scenes
