#pragma once
// TestPatternWindow: a full-screen window with a moving test pattern, shown on a private X
// display that has nothing else to share: colour bars, a gradient, a square that travels
// across the screen and a frame counter. GUI thread.

#include <QTimer>
#include <QWidget>

namespace velmio {

class TestPatternWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestPatternWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace velmio
