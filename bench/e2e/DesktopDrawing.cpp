#include "DesktopDrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace velmio::bench::desktop {

namespace {

const char* const words[] = {"the",   "report",  "shows",   "growth", "of",      "each",    "region",  "over",
                             "last",  "four",    "quarter", "screen", "session", "viewer",  "sharing", "draft",
                             "table", "figures", "and",     "north",  "south",   "meeting", "notes",   "files"};
constexpr uint32_t wordCount = sizeof words / sizeof words[0];

} // namespace

const char* word(uint32_t n) { return words[n % wordCount]; }

uint32_t nextRandom(uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
}

void paragraph(QPainter& p, const QRect& r, uint32_t seed, int lineHeight) {
    const QFontMetrics metrics(p.font());
    for (int y = r.top() + lineHeight; y < r.bottom(); y += lineHeight) {
        QString line;
        for (;;) {
            QString next = line + (line.isEmpty() ? "" : " ") + word(nextRandom(seed));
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

QImage workspace(QSize size, int index) {
    const int w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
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
        p.drawText(QRect(10, y + 52, 90, 18), Qt::AlignCenter, word(i + 5 * index));
    }
    if (index == 0) {
        // An editor with a menu bar, a tool bar and pages of text (the desktop scene paints a
        // typed line on top every frame), a file list with alternating rows.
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
            p.drawText(list.left() + 180, y + 16, QString("%1 %2.odt").arg(word(row * 5)).arg(row));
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
            p.drawText(mail.left() + 14, mail.top() + 50 + 24 * i, word(i * 7 + 3));
        for (int row = 0; row < 14; ++row) {
            const int y = mail.top() + 28 + 24 * row;
            p.fillRect(QRect(mail.left() + 202, y, mail.width() - 203, 24),
                       row == 2 ? QColor(200, 220, 250) : Qt::white);
            p.drawText(mail.left() + 212, y + 17, QString("%1 %2 %3").arg(word(row), word(row * 3), word(row * 11)));
            p.drawText(mail.right() - 150, y + 17, QStringLiteral("Tue 09:%1").arg(10 + row));
        }
        paragraph(p,
                  QRect(mail.left() + 214, mail.top() + 28 + 24 * 14 + 10, mail.width() - 240,
                        mail.height() - 24 * 14 - 50),
                  11, 18);
    }
    // The task bar (the desktop scene paints its terminal every frame).
    p.fillRect(QRect(0, h - 32, w, 32), QColor(30, 30, 40));
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRect(60 + 170 * i, h - 28, 160, 24), i == index ? QColor(80, 80, 100) : QColor(60, 60, 75));
        p.setPen(Qt::white);
        p.drawText(70 + 170 * i, h - 11, word(i * 9 + 4));
    }
    return image;
}

} // namespace velmio::bench::desktop
