#pragma once
// DraggedWindows: a desktop (workspace 0 of DesktopDrawing: an editor, a file list, icons, the
// task bar) with two more windows on it, a mail client and a terminal, one of them dragged
// across it at a time: it moves StepX across and StepY down every frame and turns at the
// screen's edges; every DragFrames frames the other window is taken. What changes is the
// dragged window's place and what it uncovers. GUI thread.

#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

namespace velmio::bench {

class DraggedWindows {
public:
    static constexpr int StepX = 7;
    static constexpr int StepY = 4;
    static constexpr int DragFrames = 120;

    explicit DraggedWindows(QSize size);
    // Draws the whole screen after `frame` frames; frames come in increasing order.
    void paint(QPainter& p, int frame);

private:
    struct Window {
        QImage image;
        QPoint at;
        QPoint step{StepX, StepY};
    };
    void move(Window& window) const;

    QSize m_size;
    QImage m_desktop;
    Window m_windows[2];
    int m_frame = 0;
};

} // namespace velmio::bench
