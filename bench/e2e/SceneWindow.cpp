#include "SceneWindow.h"

#include "DesktopDrawing.h"
#include "DocumentScene.h"
#include "DraggedWindows.h"
#include "StampMarker.h"

#include "tools/testpattern/TestPatternPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace velmio::bench {

SceneWindow::SceneWindow(Kind kind, QSize size, const QString& picture, double scale) : m_kind(kind), m_size(size) {
    setWindowTitle(QStringLiteral("Velmio benchmark scene"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The generated photograph is half as large again as the screen, so that it can pan.
    const QSize photoSize = m_size * 3 / 2;
    if (kind == Picture) {
        QImage file(picture);
        if (!file.isNull()) {
            // At least the size that fills the screen; above it the scale asked for.
            const double fill = std::max(double(m_size.width()) / file.width(),
                                         double(m_size.height()) / file.height());
            m_scale = std::max(scale, fill);
            const QSize shown(static_cast<int>(std::ceil(file.width() * m_scale - 1e-9)),
                              static_cast<int>(std::ceil(file.height() * m_scale - 1e-9)));
            m_photo = (shown == file.size() ? file
                                            : file.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                          .convertToFormat(QImage::Format_RGB32);
        }
    } else if (kind == Photo) {
        m_photo = makePhoto(photoSize.width(), photoSize.height(), 4, false);
    } else if (kind == Grainy) {
        m_photo = makePhoto(photoSize.width(), photoSize.height(), GrainyNoise, true);
    } else if (kind == Desktop) {
        m_workspaces[0] = desktop::workspace(m_size, 0);
        m_workspaces[1] = desktop::workspace(m_size, 1);
    } else if (kind == Document) {
        m_document = std::make_unique<DocumentScene>(m_size);
    } else if (kind == Windows) {
        m_windows = std::make_unique<DraggedWindows>(m_size);
    }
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
    auto next = [&seed] { return desktop::nextRandom(seed); };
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

QPoint SceneWindow::panOffset() const {
    // Back and forth over the photograph's extent beyond the screen; none where it has none.
    auto along = [this](int span, int step) {
        if (span <= 0)
            return 0;
        const int at = static_cast<int>(static_cast<long long>(m_frame) * step % (2 * span));
        return at > span ? 2 * span - at : at;
    };
    return QPoint(along(m_photo.width() - m_size.width(), 3), along(m_photo.height() - m_size.height(), 2));
}

QString SceneWindow::description() const {
    if (m_kind != Picture)
        return QString();
    return QStringLiteral("scale=%1 shown=%2x%3 pan=%4x%5")
        .arg(m_scale, 0, 'f', 3)
        .arg(m_photo.width())
        .arg(m_photo.height())
        .arg(std::max(m_photo.width() - m_size.width(), 0))
        .arg(std::max(m_photo.height() - m_size.height(), 0));
}

void SceneWindow::paintDesktop(QPainter& p) {
    const int workspace = (m_frame / DesktopSwitchFrames) % 2;
    p.drawImage(0, 0, m_workspaces[workspace]);
    const int w = m_size.width(), h = m_size.height();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    // A line typed into the editor, a character a frame.
    if (workspace == 0) {
        const QRect editor(w / 8, h / 16, w / 2, h * 3 / 4);
        const QString text = QStringLiteral("The quarterly figures of every region are in the table below; ") +
                             QStringLiteral("north and south grew in each of the last four quarters.");
        p.setPen(QColor(30, 30, 40));
        p.drawText(editor.left() + 12, editor.top() + 100, text.left((m_frame % DesktopSwitchFrames) + 1));
    }
    // A terminal whose output scrolls by a line every fourth frame.
    const QRect terminal(w / 3, h * 5 / 8, w / 2, h / 3 - 40);
    desktop::titledWindow(p, terminal, QStringLiteral("Terminal"), QColor(20, 22, 26));
    p.setPen(QColor(200, 220, 200));
    const int first = m_frame / 4;
    for (int i = 0; 40 + 16 * i < terminal.height(); ++i) {
        const int n = first + i;
        p.drawText(
            terminal.left() + 10, terminal.top() + 44 + 16 * i,
            QString("build [%1/225] compiling %2/%3.cpp").arg(n % 225).arg(desktop::word(n), desktop::word(n * 7)));
    }
    p.setPen(Qt::white);
    p.drawText(w - 120, h - 11,
               QStringLiteral("09:%1:%2").arg(41 + m_frame / 3600).arg((m_frame / 60) % 60, 2, 10, QChar('0')));
}

void SceneWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_kind == Desktop) {
        paintDesktop(p);
    } else if (m_kind == Document) {
        m_document->paint(p, m_frame);
    } else if (m_kind == Windows) {
        m_windows->paint(p, m_frame);
    } else if (m_kind == Photo || m_kind == Grainy || m_kind == Picture) {
        // A photograph filling the screen, panned 3 pixels a frame to the side and 2 down,
        // back and forth, as far as it reaches beyond the screen.
        const QPoint at = panOffset();
        p.drawImage(QPoint(0, 0), m_photo, QRect(at, m_size));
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
