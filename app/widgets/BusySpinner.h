#pragma once
// The busy animation: a widget that cycles the drawn spinner frames
// (":/images/decoration/loading/00.png" to "11.png", 30 x 30, with @2x versions), centred in
// its rectangle. It stands where a form shows a waiting animation.
//
// The frames advance every 80 ms while the spinner runs and is visible; a hidden spinner
// keeps its place in the cycle and costs no timer. User-interface thread only. Nothing is
// thrown; a missing frame paints nothing.

#include <QBasicTimer>
#include <QIcon>
#include <QWidget>

#include <vector>

namespace velmio {

class BusySpinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameCount = 12;
    static constexpr int kFrameSide = 30;
    static constexpr int kIntervalMs = 80;

    explicit BusySpinner(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return running_; }
    // True while the frame timer runs (running and visible).
    bool isTicking() const { return timer_.isActive(); }
    int frame() const { return frame_; }
    // Shows the next frame (the timer's step).
    void advance();
    // Resource path of frame i.
    static QString framePath(int i);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();

    std::vector<QIcon> frames_;
    QBasicTimer timer_;
    int frame_ = 0;
    bool running_ = false;
};

} // namespace velmio
