#pragma once
// SceneWindow: what the presenter's screen shows during the end-to-end benchmark, full
// screen on its own X display, with the time stamp of StampMarker along the top edge.
//   Pattern: colour bars, a gradient and a square that travels across the screen, with a
//            frame counter: a small area changes every frame.
//   Photo:   a photo viewer whose photograph (drawn once, larger than its 1600 x 900
//            frame) is panned a few pixels every frame: every box of the photo changes
//            every frame, about 5,600 of the screen's 8,160.
//   Still:   the pattern, drawn once and never again (the idle screen).
// Pattern and photo are redrawn every 16 ms (Qt's precise timer), about 60 changes a
// second. GUI thread.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace velmio::bench {

class SceneWindow : public QWidget {
public:
    enum Kind { Pattern, Photo, Still };
    static constexpr int FrameMs = 16;

    explicit SceneWindow(Kind kind);
    int framesPainted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QImage makePhoto(int width, int height);

    Kind m_kind;
    QTimer m_timer;
    QImage m_photo;
    int m_frame = 0;
    int m_painted = 0;
};

} // namespace velmio::bench
