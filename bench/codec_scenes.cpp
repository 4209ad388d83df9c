#include "codec_scenes.h"

#include "tests/support/SeededRandom.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace velmio::scenes {

namespace {

const char* const words[] = {"the",      "quarterly", "figures",     "show",    "steady",   "growth", "in",
                             "every",    "region",    "while",       "costs",   "remained", "flat",   "and",
                             "the",      "team",      "delivered",   "two",     "releases", "ahead",  "of",
                             "schedule", "customers", "reported",    "fewer",   "problems", "with",   "installation",
                             "network",  "settings",  "performance", "improved"};

QFont font(int pixelSize, bool bold = false) {
    static bool loaded = false;
    if (!loaded) {
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        loaded = true;
    }
    QFont f("DejaVu Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A line of words from the list, chosen by the seed.
QString sentence(test::SeededRandom& random, int words_) {
    QString s;
    for (int i = 0; i < words_; ++i) {
        if (i)
            s += ' ';
        s += words[random.below(static_cast<int>(sizeof words / sizeof words[0]))];
    }
    return s;
}

void wallpaper(QPainter& p) {
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(30, 60, 110));
    sky.setColorAt(0.6, QColor(70, 120, 160));
    sky.setColorAt(1, QColor(200, 150, 110));
    p.fillRect(0, 0, width, height, sky);
    QRadialGradient glow(1500, 300, 500);
    glow.setColorAt(0, QColor(255, 230, 180, 160));
    glow.setColorAt(1, QColor(255, 230, 180, 0));
    p.fillRect(0, 0, width, height, glow);
}

void windowFrame(QPainter& p, const QRect& r, const QString& title) {
    p.fillRect(r.adjusted(4, 4, 4, 4), QColor(0, 0, 0, 60)); // shadow
    p.fillRect(r, QColor(240, 240, 240));
    QLinearGradient bar(r.left(), r.top(), r.left(), r.top() + 30);
    bar.setColorAt(0, QColor(60, 110, 190));
    bar.setColorAt(1, QColor(40, 80, 150));
    p.fillRect(QRect(r.left(), r.top(), r.width(), 30), bar);
    p.setPen(Qt::white);
    p.setFont(font(14, true));
    p.drawText(QRect(r.left() + 10, r.top(), r.width() - 100, 30), Qt::AlignVCenter, title);
    for (int i = 0; i < 3; ++i)
        p.fillRect(r.right() - 30 - 28 * i, r.top() + 8, 16, 14, QColor(220, 220, 230));
    p.setPen(QColor(150, 150, 150));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void taskBar(QPainter& p) {
    p.fillRect(0, height - 40, width, 40, QColor(25, 28, 35));
    p.setFont(font(13));
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(12, height - 40, 80, 40), Qt::AlignVCenter, "Start");
    const QColor icons[] = {QColor(220, 80, 60), QColor(60, 160, 90), QColor(60, 120, 220), QColor(230, 180, 40)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(110 + 44 * i, height - 32, 28, 24, icons[i]);
    p.drawText(QRect(width - 120, height - 40, 110, 40), Qt::AlignVCenter | Qt::AlignRight, "14:27");
}

void editor(QPainter& p, const QRect& r, int typed, int scrolledLines) {
    windowFrame(p, r, "Report.odt - Writer");
    p.setFont(font(13));
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRect(r.left() + 10, r.top() + 32, r.width(), 24), Qt::AlignVCenter,
               "File   Edit   View   Insert   Format   Tools   Help");
    p.fillRect(r.left() + 1, r.top() + 58, r.width() - 2, 32, QColor(225, 225, 228));
    for (int i = 0; i < 14; ++i)
        p.fillRect(r.left() + 10 + 30 * i, r.top() + 63, 22, 22, QColor(120 + 9 * i, 130, 160 - 5 * i));
    QRect page(r.left() + 40, r.top() + 100, r.width() - 80, r.height() - 110);
    p.fillRect(page, Qt::white);
    p.save();
    p.setClipRect(page);
    p.setFont(font(15));
    p.setPen(QColor(20, 20, 20));
    const int lineHeight = 22;
    test::SeededRandom random(7);
    int first = scrolledLines;
    // Lines before the first visible one still consume the generator, so scrolling shows
    // the same text moved up.
    for (int i = 0; i < first; ++i)
        if (i % 12 != 11)
            sentence(random, 9);
    int y = page.top() + 12;
    int line = first;
    for (; y + lineHeight < page.bottom() - lineHeight; y += lineHeight, ++line) {
        QString text = (line % 12 == 11) ? QString() : sentence(random, 9);
        if (line % 12 == 0)
            p.setFont(font(18, true));
        p.drawText(page.left() + 30, y + 16, text);
        if (line % 12 == 0)
            p.setFont(font(15));
    }
    if (typed >= 0) {
        QString typing = QString("Next steps: the release is planned for the end of").left(typed);
        p.drawText(page.left() + 30, y + 16, typing);
        int x = page.left() + 30 + p.fontMetrics().horizontalAdvance(typing);
        p.fillRect(x + 1, y + 2, 1, 18, Qt::black); // text cursor
    }
    p.restore();
}

void fileList(QPainter& p, const QRect& r) {
    windowFrame(p, r, "Documents");
    p.setFont(font(13));
    test::SeededRandom random(21);
    for (int i = 0; i < 22; ++i) {
        QRect row(r.left() + 1, r.top() + 34 + 24 * i, r.width() - 2, 24);
        p.fillRect(row, i % 2 ? QColor(248, 248, 250) : QColor(236, 238, 242));
        p.fillRect(row.left() + 8, row.top() + 4, 16, 16, QColor(90 + random.below(120), 120, 200));
        p.setPen(QColor(30, 30, 30));
        p.drawText(row.adjusted(32, 0, 0, 0), Qt::AlignVCenter, sentence(random, 2) + ".odt");
        p.setPen(QColor(110, 110, 110));
        p.drawText(row.adjusted(0, 0, -10, 0), Qt::AlignVCenter | Qt::AlignRight,
                   QString::number(10 + random.below(900)) + " KB");
    }
}

void dialog(QPainter& p) {
    QRect r(width / 2 - 230, height / 2 - 100, 460, 190);
    windowFrame(p, r, "Save changes?");
    p.setPen(QColor(20, 20, 20));
    p.setFont(font(14));
    p.drawText(QRect(r.left() + 20, r.top() + 45, r.width() - 40, 60), Qt::TextWordWrap,
               "Do you want to save the changes to the document \"Report.odt\" before closing?");
    const char* buttons[] = {"Save", "Discard", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        QRect b(r.right() - 110 * (3 - i) - 10, r.bottom() - 45, 100, 30);
        p.fillRect(b, i == 0 ? QColor(60, 110, 190) : QColor(225, 225, 228));
        p.setPen(i == 0 ? Qt::white : QColor(20, 20, 20));
        p.drawText(b, Qt::AlignCenter, buttons[i]);
    }
}

} // namespace

QImage office(const Office& state) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    wallpaper(p);
    editor(p, QRect(120, 70, 1100, 900), 20 + state.typed, 0);
    fileList(p, QRect(1300 + state.listOffsetX, 150 + state.listOffsetY, 520, 600));
    if (state.dialog)
        dialog(p);
    taskBar(p);
    return image;
}

QImage photoViewer(int photo) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width, height, QColor(32, 32, 36));
    p.fillRect(0, 0, width, 48, QColor(45, 45, 50));
    p.setFont(font(14));
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(16, 0, 600, 48), Qt::AlignVCenter, QString("IMG_%1.jpg   3 of 48").arg(4410 + photo));
    // The photo: sky, sun, hills, with fine grain.
    QRect r(160, 80, 1600, 900);
    QLinearGradient sky(0, r.top(), 0, r.bottom());
    sky.setColorAt(0, QColor(70 + 20 * photo, 120, 200));
    sky.setColorAt(0.55, QColor(190, 200, 220));
    sky.setColorAt(1, QColor(120, 140, 90));
    p.fillRect(r, sky);
    QRadialGradient sun(r.left() + 1200 - 300 * photo, r.top() + 220, 160);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(r, sun);
    test::SeededRandom random(100 + static_cast<uint32_t>(photo));
    for (int layer = 0; layer < 4; ++layer) {
        QPainterPath hill;
        int base = r.top() + 450 + 110 * layer;
        hill.moveTo(r.left(), r.bottom());
        for (int x = 0; x <= r.width(); x += 20)
            hill.lineTo(r.left() + x, base - 80 * std::sin(x * 0.004 * (layer + 1) + photo + layer) - random.below(12));
        hill.lineTo(r.right(), r.bottom());
        QLinearGradient green(0, base - 100, 0, r.bottom());
        green.setColorAt(0, QColor(60 + 25 * layer, 110 + 15 * layer, 50));
        green.setColorAt(1, QColor(30, 60 + 10 * layer, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPath(hill);
    }
    p.end();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            int grain = static_cast<int>(random.next() % 9) - 4;
            QRgb c = line[x];
            auto adjust = [grain](int v) { return v + grain < 0 ? 0 : (v + grain > 255 ? 255 : v + grain); };
            line[x] = qRgb(adjust(qRed(c)), adjust(qGreen(c)), adjust(qBlue(c)));
        }
    }
    return image;
}

QImage document(int lines) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width, height, QColor(200, 200, 205));
    editor(p, QRect(0, 0, width, height - 40), -1, lines);
    taskBar(p);
    return image;
}

} // namespace velmio::scenes
