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
//   Picture: a real photograph from a JPEG file at its own scale (one pixel of it one pixel
//            of the screen), as a photo viewer at 100 % shows it, panned 3 pixels across and
//            2 down every frame as far as it reaches beyond the screen (not at all along a
//            side it only fills). A photograph smaller than the screen is magnified just
//            enough to fill it; a scale above 1 magnifies it further (smoother boxes: the
//            scenes before the photographs ran at their own scale were 1.5 times).
//   Desktop: windows and text: an editor where a line is typed, a file list and a terminal
//            that scrolls; every DesktopSwitchFrames frames the screen switches to another
//            workspace of other windows, so that every box changes (a full screen's worth).
//   Document: a long document scrolled in a document viewer (DocumentScene).
//   Windows: a desktop with windows dragged across it (DraggedWindows).
//   Still:   the pattern, drawn once and never again (the idle screen).
// All but the still one are redrawn every 16 ms (Qt's precise timer), about 60 changes a
// second. GUI thread.

#include "DocumentScene.h"
#include "DraggedWindows.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace velmio::bench {

class SceneWindow : public QWidget {
public:
    enum Kind { Pattern, Photo, Grainy, Picture, Desktop, Document, Windows, Still };
    static constexpr int FrameMs = 16;
    // The grainy photograph's noise: up to this much in each channel.
    static constexpr int GrainyNoise = 12;
    // Frames between two workspace switches of the desktop.
    static constexpr int DesktopSwitchFrames = 60;

    // size: the screen's; picture: the JPEG file of a Picture scene, scale its magnification
    // (at least what fills the screen).
    SceneWindow(Kind kind, QSize size, const QString& picture = QString(), double scale = 1.0);
    // False when a Picture scene's file could not be read.
    bool isReady() const { return m_kind != Picture || !m_photo.isNull(); }
    int framesPainted() const { return m_painted; }
    // A Picture scene's "scale=S shown=WxH pan=XxY": the magnification, the photograph's size
    // as shown and how far it pans each way; empty for the other scenes.
    QString description() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // grain: the largest change of a channel by noise; independent: each channel its own.
    static QImage makePhoto(int width, int height, int grain, bool independent);
    // The photograph's pixel shown at the screen's top-left corner in this frame.
    QPoint panOffset() const;
    void paintDesktop(QPainter& p);

    Kind m_kind;
    QSize m_size;
    QTimer m_timer;
    QImage m_photo;
    double m_scale = 1.0;
    QImage m_workspaces[2];
    std::unique_ptr<DocumentScene> m_document;
    std::unique_ptr<DraggedWindows> m_windows;
    int m_frame = 0;
    int m_painted = 0;
};

} // namespace velmio::bench
