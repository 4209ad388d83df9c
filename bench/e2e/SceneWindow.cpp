#include "SceneWindow.h"

#include "StampMarker.h"

#include "tools/testpattern/TestPatternPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace velmio::bench {

namespace {

const char* const words[] = {"the",   "report",  "shows",   "growth", "of",      "each",    "region",  "over",
                             "last",  "four",    "quarter", "screen", "session", "viewer",  "sharing", "draft",
                             "table", "figures", "and",     "north",  "south",   "meeting", "notes",   "files"};
constexpr int wordCount = sizeof words / sizeof words[0];

// Lines of words from a fixed sequence within r, one every lineHeight pixels.
void paragraph(QPainter& p, const QRect& r, uint32_t seed, int lineHeight) {
    const QFontMetrics metrics(p.font());
    for (int y = r.top() + lineHeight; y < r.bottom(); y += lineHeight) {
        QString line;
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            QString next = line + (line.isEmpty() ? "" : " ") + words[(seed >> 16) % wordCount];
            if (metrics.horizontalAdvance(next) > r.width())
                break;
            line = next;
        }
        p.drawText(r.left(), y, line);
    }
}

void titledWindow(QPainter& p, const QRect& r, const QString& title, const QColor& client) {
    p.fillRect(r, QColor(120, 120, 130));
    p.fillRect(r.adjusted(1, 1, -1, -r.height() + 26), QColor(225, 228, 235));
    p.setPen(QColor(30, 30, 40));
    p.drawText(r.left() + 10, r.top() + 18, title);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(r.right() - 24 - 22 * i, r.top() + 6, 14, 14), QColor(170 + 20 * i, 90, 80));
    p.fillRect(r.adjusted(1, 26, -1, -1), client);
}

} // namespace

SceneWindow::SceneWindow(Kind kind, QSize size, const QString& picture) : m_kind(kind), m_size(size) {
    setWindowTitle(QStringLiteral("Velmio benchmark scene"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The photograph is half as large again as the viewer's frame, so that it can pan.
    const QSize photoSize = photoFrame().size() * 3 / 2;
    if (kind == Photo) {
        m_photo = makePhoto(photoSize.width(), photoSize.height(), 4, false);
    } else if (kind == Grainy) {
        m_photo = makePhoto(photoSize.width(), photoSize.height(), GrainyNoise, true);
    } else if (kind == Picture) {
        QImage file(picture);
        if (!file.isNull())
            m_photo = file.scaled(photoSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    } else if (kind == Desktop) {
        m_workspaces[0] = makeWorkspace(0);
        m_workspaces[1] = makeWorkspace(1);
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

QRect SceneWindow::photoFrame() const {
    // The whole screen, as a photograph shown full screen (every box of it changes when it
    // pans).
    return QRect(QPoint(0, 0), m_size);
}

QImage SceneWindow::makeWorkspace(int index) const {
    const int w = m_size.width(), h = m_size.height();
    QImage image(m_size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), index ? QColor(52, 70, 90) : QColor(38, 78, 96));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    // Icons with their names down the left edge.
    for (int i = 0; 20 + 110 * i + 80 < h; ++i) {
        const int y = 20 + 110 * i;
        p.fillRect(QRect(30, y, 48, 48), QColor(200, 170 - 10 * (i % 4), 60 + 40 * index));
        p.fillRect(QRect(38, y + 8, 32, 6), QColor(250, 250, 245));
        p.setPen(Qt::white);
        p.drawText(QRect(10, y + 52, 90, 18), Qt::AlignCenter, words[(i + 5 * index) % wordCount]);
    }
    if (index == 0) {
        // An editor with a menu bar, a tool bar and pages of text (the typed line is painted
        // on top every frame), a file list with alternating rows.
        const QRect editor(w / 8, h / 16, w / 2, h * 3 / 4);
        titledWindow(p, editor, QStringLiteral("report.txt - Editor"), Qt::white);
        p.fillRect(QRect(editor.left() + 1, editor.top() + 26, editor.width() - 2, 22), QColor(240, 240, 240));
        p.setPen(QColor(30, 30, 40));
        p.drawText(editor.left() + 10, editor.top() + 42, QStringLiteral("File   Edit   View   Search   Tools   Help"));
        for (int i = 0; i < 12; ++i)
            p.fillRect(QRect(editor.left() + 8 + 30 * i, editor.top() + 52, 20, 20),
                       QColor(110 + 10 * (i % 5), 130, 170));
        paragraph(p, editor.adjusted(12, 110, -12, -12), 7, 18);
        const QRect list(w * 11 / 20, h / 10, w * 2 / 5, h / 2);
        titledWindow(p, list, QStringLiteral("Files - Documents"), QColor(250, 250, 250));
        p.fillRect(QRect(list.left() + 1, list.top() + 26, 150, list.height() - 27), QColor(236, 238, 242));
        for (int row = 0; 28 + 22 * (row + 1) < list.height(); ++row) {
            const int y = list.top() + 28 + 22 * row;
            p.fillRect(QRect(list.left() + 152, y, list.width() - 153, 22),
                       row % 2 ? QColor(244, 246, 250) : Qt::white);
            p.fillRect(QRect(list.left() + 158, y + 4, 14, 14), QColor(230, 190, 80));
            p.setPen(QColor(30, 30, 40));
            p.drawText(list.left() + 180, y + 16, QString("%1 %2.odt").arg(words[(row * 5) % wordCount]).arg(row));
            p.drawText(list.left() + 360, y + 16, QStringLiteral("12 KB"));
            p.drawText(list.left() + 430, y + 16, QStringLiteral("2026-12-15 09:41"));
        }
    } else {
        // A mail client: folders, a list of messages and the message being read.
        const QRect mail(w / 10, h / 14, w * 4 / 5, h * 4 / 5);
        titledWindow(p, mail, QStringLiteral("Inbox - Mail"), Qt::white);
        p.fillRect(QRect(mail.left() + 1, mail.top() + 26, 200, mail.height() - 27), QColor(236, 238, 242));
        p.setPen(QColor(30, 30, 40));
        for (int i = 0; i < 12; ++i)
            p.drawText(mail.left() + 14, mail.top() + 50 + 24 * i, words[(i * 7 + 3) % wordCount]);
        for (int row = 0; row < 14; ++row) {
            const int y = mail.top() + 28 + 24 * row;
            p.fillRect(QRect(mail.left() + 202, y, mail.width() - 203, 24),
                       row == 2 ? QColor(200, 220, 250) : Qt::white);
            p.drawText(mail.left() + 212, y + 17,
                       QString("%1 %2 %3")
                           .arg(words[row % wordCount], words[(row * 3) % wordCount], words[(row * 11) % wordCount]));
            p.drawText(mail.right() - 150, y + 17, QStringLiteral("Tue 09:%1").arg(10 + row));
        }
        paragraph(p,
                  QRect(mail.left() + 214, mail.top() + 28 + 24 * 14 + 10, mail.width() - 240,
                        mail.height() - 24 * 14 - 50),
                  11, 18);
    }
    // The terminal (its lines are painted every frame) and the task bar.
    p.fillRect(QRect(0, h - 32, w, 32), QColor(30, 30, 40));
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRect(60 + 170 * i, h - 28, 160, 24), i == index ? QColor(80, 80, 100) : QColor(60, 60, 75));
        p.setPen(Qt::white);
        p.drawText(70 + 170 * i, h - 11, words[(i * 9 + 4) % wordCount]);
    }
    return image;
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
    titledWindow(p, terminal, QStringLiteral("Terminal"), QColor(20, 22, 26));
    p.setPen(QColor(200, 220, 200));
    const int first = m_frame / 4;
    for (int i = 0; 40 + 16 * i < terminal.height(); ++i) {
        const int n = first + i;
        p.drawText(terminal.left() + 10, terminal.top() + 44 + 16 * i,
                   QString("build [%1/225] compiling %2/%3.cpp")
                       .arg(n % 225)
                       .arg(words[n % wordCount], words[(n * 7) % wordCount]));
    }
    p.setPen(Qt::white);
    p.drawText(w - 120, h - 11,
               QStringLiteral("09:%1:%2").arg(41 + m_frame / 3600).arg((m_frame / 60) % 60, 2, 10, QChar('0')));
}

void SceneWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_kind == Desktop) {
        paintDesktop(p);
    } else if (m_kind == Photo || m_kind == Grainy || m_kind == Picture) {
        // A photograph filling the screen, panned 3 pixels a frame to the side and 2 down,
        // back and forth.
        const QRect frame = photoFrame();
        int spanX = std::max(m_photo.width() - frame.width(), 1);
        int spanY = std::max(m_photo.height() - frame.height(), 1);
        int ox = (m_frame * 3) % (2 * spanX);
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
