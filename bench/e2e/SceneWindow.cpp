#include "SceneWindow.h"

#include "StampMarker.h"

#include "tools/testpattern/TestPatternPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace velmio::bench {

SceneWindow::SceneWindow(Kind kind) : m_kind(kind) {
    setWindowTitle(QStringLiteral("Velmio benchmark scene"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    if (kind == Photo)
        m_photo = makePhoto(2400, 1350, 4, false);
    else if (kind == Grainy)
        m_photo = makePhoto(2400, 1350, GrainyNoise, true);
    if (kind != Still) {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_frame;
            update();
        });
        m_timer.start(FrameMs);
    }
}

QImage SceneWindow::makePhoto(int width, int height, int grain, bool independent) {
    // Sky, sun and layered hills with fine grain, as the photo viewer of codec_bench shows.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(90, 120, 200));
    sky.setColorAt(0.55, QColor(190, 200, 220));
    sky.setColorAt(1, QColor(120, 140, 90));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(width * 0.7, height * 0.2, 160);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(image.rect(), sun);
    p.setPen(Qt::NoPen);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int layer = 0; layer < 4; ++layer) {
        QPainterPath hill;
        int base = height / 2 + 110 * layer;
        hill.moveTo(0, height);
        for (int x = 0; x <= width; x += 20)
            hill.lineTo(x, base - 80 * std::sin(x * 0.004 * (layer + 1) + layer) - static_cast<int>(next() % 12));
        hill.lineTo(width, height);
        QLinearGradient green(0, base - 100, 0, height);
        green.setColorAt(0, QColor(60 + 25 * layer, 110 + 15 * layer, 50));
        green.setColorAt(1, QColor(30, 60 + 10 * layer, 25));
        p.setBrush(green);
        p.drawPath(hill);
    }
    p.end();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t span = static_cast<uint32_t>(2 * grain + 1);
            int noise[3];
            noise[0] = static_cast<int>(next() % span) - grain;
            noise[1] = independent ? static_cast<int>(next() % span) - grain : noise[0];
            noise[2] = independent ? static_cast<int>(next() % span) - grain : noise[0];
            QRgb c = line[x];
            auto adjust = [](int v, int n) { return v + n < 0 ? 0 : (v + n > 255 ? 255 : v + n); };
            line[x] = qRgb(adjust(qRed(c), noise[0]), adjust(qGreen(c), noise[1]), adjust(qBlue(c), noise[2]));
        }
    }
    return image;
}

void SceneWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_kind == Photo || m_kind == Grainy) {
        // A photo viewer: dark surround, a title bar, and the photograph panned inside its
        // 1600 x 900 frame, 6 pixels a frame to the side and 2 down, back and forth.
        p.fillRect(rect(), QColor(32, 32, 36));
        p.fillRect(QRect(0, 0, width(), 48), QColor(45, 45, 50));
        QRect frame(160, 80, std::min(1600, width() - 160), std::min(900, height() - 80));
        int spanX = std::max(m_photo.width() - frame.width(), 1);
        int spanY = std::max(m_photo.height() - frame.height(), 1);
        int ox = (m_frame * 6) % (2 * spanX);
        int oy = (m_frame * 2) % (2 * spanY);
        if (ox > spanX)
            ox = 2 * spanX - ox;
        if (oy > spanY)
            oy = 2 * spanY - oy;
        p.drawImage(frame.topLeft(), m_photo, QRect(ox, oy, frame.width(), frame.height()));
    } else {
        paintTestPattern(p, width(), height(), m_frame);
    }
    // The stamp last, as late as possible before the picture goes to the X server.
    uint32_t stamp = StampMarker::nowMicros();
    for (int i = 0; i < StampMarker::Bits; ++i)
        p.fillRect(QRect(i * StampMarker::Box, 0, StampMarker::Box, StampMarker::Box),
                   StampMarker::bit(stamp, i) ? Qt::white : Qt::black);
    ++m_painted;
}

} // namespace velmio::bench
