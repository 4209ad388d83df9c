#include "app/widgets/BusySpinner.h"

#include <QPainter>
#include <QTimerEvent>

namespace velmio {

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent) {
    frames_.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i)
        frames_.emplace_back(framePath(i));
}

QString BusySpinner::framePath(int i) {
    return QStringLiteral(":/images/decoration/loading/%1.png").arg(i, 2, 10, QLatin1Char('0'));
}

void BusySpinner::start() {
    running_ = true;
    updateTimer();
}

void BusySpinner::stop() {
    running_ = false;
    updateTimer();
}

void BusySpinner::advance() {
    frame_ = (frame_ + 1) % kFrameCount;
    update();
}

QSize BusySpinner::sizeHint() const { return QSize(kFrameSide, kFrameSide); }

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect target(0, 0, kFrameSide, kFrameSide);
    target.moveCenter(rect().center());
    frames_[static_cast<size_t>(frame_)].paint(&painter, target);
}

void BusySpinner::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId())
        advance();
    else
        QWidget::timerEvent(event);
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateTimer();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateTimer();
}

void BusySpinner::updateTimer() {
    if (running_ && isVisible()) {
        if (!timer_.isActive())
            timer_.start(kIntervalMs, this);
    } else {
        timer_.stop();
    }
}

} // namespace velmio
