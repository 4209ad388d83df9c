#include "TestPatternWindow.h"

#include "tools/testpattern/TestPatternPainter.h"

#include <QPainter>

namespace velmio {

TestPatternWindow::TestPatternWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Velmio test pattern"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
    m_timer.start(50);
}

void TestPatternWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintTestPattern(p, width(), height(), m_frame);
}

} // namespace velmio
