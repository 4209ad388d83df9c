#pragma once
// SceneWindow: what the presenter's screen shows during the end-to-end benchmark, full
// screen on its own X display, with the time stamp of StampMarker along the top edge.
//   Pattern: colour bars, a gradient and a square that travels across the screen, with a
//            frame counter: a small area changes every frame.
//   Photo:   a photo viewer whose photograph (drawn once, larger than its 1600 x 900
//            frame) is panned a few pixels every frame: every box of the photo changes
//            every frame, about 5,600 of the screen's 8,160.
//   Grainy:  the photo viewer with a grainier photograph (strong sensor noise in every
//            channel): frames of about twice the photo's bytes.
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
    enum Kind { Pattern, Photo, Grainy, Still };
    static constexpr int FrameMs = 16;
    // The grainy photograph's noise: up to this much in each channel.
    static constexpr int GrainyNoise = 12;

    explicit SceneWindow(Kind kind);
    int framesPainted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // grain: the largest change of a channel by noise; independent: each channel its own.
    static QImage makePhoto(int width, int height, int grain, bool independent);

    Kind m_kind;
    QTimer m_timer;
    QImage m_photo;
    int m_frame = 0;
    int m_painted = 0;
};

} // namespace velmio::bench
