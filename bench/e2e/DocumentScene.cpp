#include "DocumentScene.h"

#include "DesktopDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace velmio::bench {

namespace {

// What a row of a page holds.
enum class Row { Blank, Heading, Text, LastText, TableHead, TableRow, Chart };

// The rows of a page follow from its number: a heading now and then, paragraphs of three to
// eight lines, a table on every third page and a chart on every fifth.
Row rowKind(int page, int row, int rows) {
    uint32_t seed = 977u * static_cast<uint32_t>(page) + 13u;
    int at = 0;
    const bool table = page % 3 == 1, chart = page % 5 == 3;
    const int tableAt = rows / 3, chartAt = rows * 3 / 5;
    while (at < rows) {
        if (table && at >= tableAt && at < tableAt + 9) {
            if (row >= tableAt && row < tableAt + 9)
                return row == tableAt ? Row::TableHead : (row == tableAt + 8 ? Row::Blank : Row::TableRow);
            at = tableAt + 9;
            continue;
        }
        if (chart && at >= chartAt && at < chartAt + 9) {
            if (row >= chartAt && row < chartAt + 9)
                return row == chartAt + 8 ? Row::Blank : Row::Chart;
            at = chartAt + 9;
            continue;
        }
        const bool heading = desktop::nextRandom(seed) % 5 == 0;
        const int lines = 3 + static_cast<int>(desktop::nextRandom(seed) % 6);
        const int block = (heading ? 2 : 0) + lines + 1;
        if (row < at + block) {
            const int i = row - at - (heading ? 2 : 0);
            if (heading && i < 0)
                return i == -2 ? Row::Heading : Row::Blank;
            return i == lines ? Row::Blank : (i == lines - 1 ? Row::LastText : Row::Text);
        }
        at += block;
    }
    return Row::Blank;
}

} // namespace

DocumentScene::DocumentScene(QSize size) : m_size(size) {
    const int h = size.height();
    m_line = std::max(16, h * 22 / 1080);
    m_toolBar = std::max(36, h * 44 / 1080);
    m_pageWidth = std::min(size.width() - 80, size.width() * 52 / 100);
    m_pageHeight = m_pageWidth * 1414 / 1000;
    m_gap = std::max(10, h * 16 / 1080);
    m_margin = m_pageWidth / 10;
    m_text = QFont(QStringLiteral("DejaVu Serif"));
    m_text.setPixelSize(std::max(11, h * 15 / 1080));
    m_heading = QFont(QStringLiteral("DejaVu Sans"));
    m_heading.setPixelSize(std::max(14, h * 21 / 1080));
    m_heading.setBold(true);
    m_toolFont = QFont(QStringLiteral("DejaVu Sans"));
    m_toolFont.setPixelSize(std::max(11, h * 14 / 1080));
}

void DocumentScene::paintPage(QPainter& p, int page, int x, int y, int top, int bottom) const {
    p.fillRect(QRect(x, y, m_pageWidth, m_pageHeight), Qt::white);
    const int rows = (m_pageHeight - 2 * m_margin) / m_line;
    const int width = m_pageWidth - 2 * m_margin;
    const QFontMetrics metrics(m_text);
    for (int row = 0; row < rows; ++row) {
        const int rowTop = y + m_margin + row * m_line;
        if (rowTop + m_line < top || rowTop > bottom)
            continue;
        const int left = x + m_margin, base = rowTop + m_line * 3 / 4;
        uint32_t seed = static_cast<uint32_t>(page) * 7919u + static_cast<uint32_t>(row) * 31u + 5u;
        switch (rowKind(page, row, rows)) {
        case Row::Blank:
            break;
        case Row::Heading:
            p.setFont(m_heading);
            p.setPen(QColor(20, 50, 110));
            p.drawText(left, base,
                       QStringLiteral("%1.%2 %3 %4")
                           .arg(page + 1)
                           .arg(row / 8 + 1)
                           .arg(desktop::word(desktop::nextRandom(seed)), desktop::word(desktop::nextRandom(seed))));
            break;
        case Row::Text:
        case Row::LastText: {
            p.setFont(m_text);
            p.setPen(QColor(25, 25, 30));
            const int room = rowKind(page, row, rows) == Row::LastText ? width * 3 / 5 : width;
            QString line;
            for (;;) {
                QString next = line + (line.isEmpty() ? "" : " ") + desktop::word(desktop::nextRandom(seed));
                if (metrics.horizontalAdvance(next) > room)
                    break;
                line = next;
            }
            p.drawText(left, base, line);
            break;
        }
        case Row::TableHead:
        case Row::TableRow: {
            const bool head = rowKind(page, row, rows) == Row::TableHead;
            const QRect cell(left, rowTop, width, m_line);
            p.fillRect(cell, head ? QColor(220, 228, 240) : (row % 2 ? QColor(246, 247, 249) : Qt::white));
            p.setPen(QColor(150, 155, 165));
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
            p.setFont(m_text);
            p.setPen(QColor(25, 25, 30));
            for (int c = 0; c < 5; ++c) {
                const int cx = left + c * width / 5;
                if (c > 0)
                    p.drawLine(cx, rowTop, cx, rowTop + m_line);
                const QString text = head ? QString(desktop::word(desktop::nextRandom(seed)))
                                          : QString::number(desktop::nextRandom(seed) % 100000 / 10.0, 'f', 1);
                p.drawText(QRect(cx + 6, rowTop, width / 5 - 12, m_line), Qt::AlignVCenter | Qt::AlignRight, text);
            }
            break;
        }
        case Row::Chart: {
            // One row of a bar chart: a bar per quarter in four colours, an axis on the left.
            static const QColor colours[4] = {QColor(70, 120, 190), QColor(230, 140, 50), QColor(90, 170, 90),
                                              QColor(200, 70, 80)};
            p.fillRect(QRect(left, rowTop, 2, m_line), QColor(80, 80, 80));
            const int bar = m_line * 4 / 5;
            uint32_t chartSeed = static_cast<uint32_t>(page) * 131u + static_cast<uint32_t>(row);
            for (int q = 0; q < 2; ++q) {
                const int length = width / 6 + static_cast<int>(desktop::nextRandom(chartSeed) % (width * 2 / 3));
                p.fillRect(QRect(left + 3, rowTop + q * m_line / 2, length, bar / 2), colours[(row + q) % 4]);
            }
            break;
        }
        }
    }
}

void DocumentScene::paint(QPainter& p, int frame) const {
    const int w = m_size.width(), h = m_size.height();
    const int viewTop = m_toolBar;
    p.fillRect(QRect(0, viewTop, w, h - viewTop), QColor(196, 199, 204));
    const int pageStep = m_pageHeight + m_gap;
    const long long scroll = static_cast<long long>(frame) * ScrollPixels;
    const int first = static_cast<int>(scroll / pageStep);
    const int x = (w - m_pageWidth) / 2;
    p.setClipRect(QRect(0, viewTop, w, h - viewTop));
    for (int page = first;; ++page) {
        const int y = viewTop + m_gap + static_cast<int>(static_cast<long long>(page) * pageStep - scroll);
        if (y > h)
            break;
        // A thin shadow on the right and below, as viewers draw it.
        p.fillRect(QRect(x + 3, y + 3, m_pageWidth, m_pageHeight), QColor(170, 172, 178));
        paintPage(p, page, x, y, viewTop, h);
    }
    p.setClipping(false);
    // The scroll bar: a document of 400 pages, the thumb where this page lies.
    const int track = h - viewTop - 8;
    const int thumb = std::max(24, track / 60);
    const int position = static_cast<int>((first % 400) * static_cast<long long>(track - thumb) / 400);
    p.fillRect(QRect(w - 14, viewTop, 14, h - viewTop), QColor(232, 232, 234));
    p.fillRect(QRect(w - 11, viewTop + 4 + position, 8, thumb), QColor(140, 142, 148));
    // The tool bar last: buttons, the file's name and the page number.
    p.fillRect(QRect(0, 0, w, viewTop), QColor(246, 246, 247));
    p.fillRect(QRect(0, viewTop - 1, w, 1), QColor(200, 200, 204));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRect(12 + i * (viewTop + 4), viewTop / 4, viewTop / 2, viewTop / 2),
                   QColor(90 + 12 * (i % 4), 110, 150));
    p.setFont(m_toolFont);
    p.setPen(QColor(30, 30, 40));
    p.drawText(QRect(0, 0, w, viewTop), Qt::AlignCenter, QStringLiteral("annual-report-2026.pdf"));
    p.drawText(QRect(w - 260, 0, 240, viewTop), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Page %1 of 400").arg(first % 400 + 1));
}

} // namespace velmio::bench
