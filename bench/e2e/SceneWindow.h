#pragma once
// SceneWindow: what the presenter's screen shows during the end-to-end benchmark, full
// screen on its own X display, with the time stamp of StampMarker along the top edge.
//   Pattern: colour bars, a gradient and a square that travels across the screen, with a
//            frame counter: a small area changes every frame.
//   Photo:   a photograph (drawn once, half as large again as the screen) filling the
//            screen, panned 3 pixels to the side and 2 down every frame: every box of the
//            screen changes every frame.
//   Grainy:  the same with a grainier photograph (strong sensor noise in every
//            channel): frames of about twice the photo's bytes.
//   Picture: the same with a real photograph from a JPEG file, scaled to cover the area
//            the generated one has.
//   Desktop: windows and text: an editor where a line is typed, a file list and a terminal
//            that scrolls; every DesktopSwitchFrames frames the screen switches to another
//            workspace of other windows, so that every box changes (a full screen's worth).
//   Still:   the pattern, drawn once and never again (the idle screen).
// All but the still one are redrawn every 16 ms (Qt's precise timer), about 60 changes a
// second. GUI thread.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace velmio::bench {

class SceneWindow : public QWidget {
public:
    enum Kind { Pattern, Photo, Grainy, Picture, Desktop, Still };
    static constexpr int FrameMs = 16;
    // The grainy photograph's noise: up to this much in each channel.
    static constexpr int GrainyNoise = 12;
    // Frames between two workspace switches of the desktop.
    static constexpr int DesktopSwitchFrames = 60;

    // size: the screen's; picture: the JPEG file of a Picture scene.
    SceneWindow(Kind kind, QSize size, const QString& picture = QString());
    // False when a Picture scene's file could not be read.
    bool isReady() const { return m_kind != Picture || !m_photo.isNull(); }
    int framesPainted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // grain: the largest change of a channel by noise; independent: each channel its own.
    static QImage makePhoto(int width, int height, int grain, bool independent);
    // Where the photograph is shown on this screen.
    QRect photoFrame() const;
    // One workspace of the desktop (0 or 1), drawn once.
    QImage makeWorkspace(int index) const;
    void paintDesktop(QPainter& p);

    Kind m_kind;
    QSize m_size;
    QTimer m_timer;
    QImage m_photo;
    QImage m_workspaces[2];
    int m_frame = 0;
    int m_painted = 0;
};

} // namespace velmio::bench
