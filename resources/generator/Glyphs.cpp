#include "Glyphs.h"

#include "Palette.h"

#include <QtMath>

namespace velmio::imagegen::glyphs {

namespace {

QPainterPath ellipsePath(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath roundedRect(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

} // namespace

void person(Sketch& s, double cx, double headY, double headR, double shoulderW, double baseY, const QColor& c) {
    s.circle(cx, headY, headR, c);
    double top = headY + headR + 1.5;
    QRectF arc(cx - shoulderW / 2, top, shoulderW, 2 * (baseY - top));
    QPainterPath shoulders;
    shoulders.moveTo(cx - shoulderW / 2, baseY);
    shoulders.arcTo(arc, 180, -180);
    s.stroke(shoulders, c);
}

void people(Sketch& s, const QColor& c) {
    s.circle(16.5, 7.5, 3.2, c);
    QRectF back(11, 13, 11, 14);
    QPainterPath shoulder;
    shoulder.arcMoveTo(back, 75);
    shoulder.arcTo(back, 75, -75);
    s.stroke(shoulder, c);
    person(s, 9, 8.5, 3.8, 14, 21, c);
}

void gear(Sketch& s, const QColor& c) {
    const double outer = 10.2, inner = 7.4;
    QPolygonF outline;
    for (int k = 0; k < 8; ++k) {
        double a = k * 45.0;
        auto at = [](double r, double deg) {
            double rad = qDegreesToRadians(deg);
            return QPointF(12 + r * std::cos(rad), 12 + r * std::sin(rad));
        };
        outline << at(inner, a - 15) << at(outer, a - 8) << at(outer, a + 8) << at(inner, a + 15);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    s.stroke(path, c);
    s.circle(12, 12, 3, c);
}

void chatBubble(Sketch& s, const QColor& c) {
    QPainterPath body = roundedRect(3, 4, 18, 13, 4);
    QPainterPath tail = Sketch::polygonPath({QPointF(7, 15), QPointF(6, 21.5), QPointF(13, 15)});
    s.stroke(body.united(tail), c);
    dots(s, 10.5, c);
}

void whiteboard(Sketch& s, const QColor& c) {
    s.rect(3, 3.5, 18, 13, c, 1.5);
    s.line(8, 16.5, 6, 21, c);
    s.line(16, 16.5, 18, 21, c);
    s.polyline({QPointF(6.5, 12.5), QPointF(9.5, 8.5), QPointF(12.5, 11.5), QPointF(17, 7)}, c);
}

void joinArrow(Sketch& s, const QColor& c) {
    QPainterPath door;
    door.moveTo(13, 3.5);
    door.lineTo(18, 3.5);
    door.quadTo(20, 3.5, 20, 5.5);
    door.lineTo(20, 18.5);
    door.quadTo(20, 20.5, 18, 20.5);
    door.lineTo(13, 20.5);
    s.stroke(door, c);
    s.line(3.5, 12, 14, 12, c);
    s.polyline({QPointF(10, 8), QPointF(14, 12), QPointF(10, 16)}, c);
}

void windows(Sketch& s, const QColor& c) {
    s.polyline({QPointF(8, 7.5), QPointF(8, 4), QPointF(21, 4), QPointF(21, 15), QPointF(17.5, 15)}, c);
    s.rect(3, 8, 14.5, 12, c, 1.5);
    s.line(3, 11.5, 17.5, 11.5, c);
}

void transferArrows(Sketch& s, const QColor& c) {
    s.line(8, 20, 8, 4.5, c);
    s.polyline({QPointF(4, 8.5), QPointF(8, 4.5), QPointF(12, 8.5)}, c);
    s.line(16, 4, 16, 19.5, c);
    s.polyline({QPointF(12, 15.5), QPointF(16, 19.5), QPointF(20, 15.5)}, c);
}

void keyboard(Sketch& s, const QColor& c) {
    s.rect(2, 6, 20, 12.5, c, 2);
    for (double x : {6.0, 10.0, 14.0, 18.0})
        s.disc(x, 10, 1.2, c);
    s.line(7, 14.5, 17, 14.5, c);
}

bool panel(Sketch& s, const QString& key, const QColor& c) {
    if (key == QLatin1String("join_session"))
        joinArrow(s, c);
    else if (key == QLatin1String("session_information_panel"))
        people(s, c);
    else if (key == QLatin1String("whiteboard"))
        whiteboard(s, c);
    else if (key == QLatin1String("chat"))
        chatBubble(s, c);
    else if (key == QLatin1String("application_selection"))
        windows(s, c);
    else if (key == QLatin1String("file_transfer"))
        transferArrows(s, c);
    else if (key == QLatin1String("settings"))
        gear(s, c);
    else if (key == QLatin1String("remote_keyboard"))
        keyboard(s, c);
    else
        return false;
    return true;
}

void pointer(Sketch& s, const QColor& stroke, const QColor& fill) {
    s.polygon({QPointF(6, 3), QPointF(6, 19), QPointF(10, 15.5), QPointF(12.8, 21.5), QPointF(15.6, 20.2),
               QPointF(12.8, 14.4), QPointF(18, 14.4)},
              fill, stroke);
}

void magnifier(Sketch& s, int sign, const QColor& c, const QColor& lensFill) {
    s.fillStroke(ellipsePath(10, 10, 6.5, 6.5), lensFill, c);
    s.line(15, 15, 20.5, 20.5, c);
    if (sign != 0)
        s.line(7, 10, 13, 10, c);
    if (sign > 0)
        s.line(10, 7, 10, 13, c);
}

void padlock(Sketch& s, bool closed, const QColor& stroke, const QColor& bodyFill) {
    QPainterPath shackle;
    if (closed) {
        shackle.moveTo(8, 11);
        shackle.lineTo(8, 7.5);
        shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
        shackle.lineTo(16, 11);
    } else {
        shackle.moveTo(8, 11);
        shackle.lineTo(8, 6.5);
        shackle.arcTo(QRectF(8, 2.5, 8, 8), 180, -180);
        shackle.lineTo(16, 7.5);
    }
    s.stroke(shackle, stroke);
    s.fillStroke(roundedRect(5, 11, 14, 10, 2), bodyFill, stroke);
    QColor hole = bodyFill.alpha() == 0 ? stroke : palette::color(palette::kPaper);
    s.line(12, 14.5, 12, 17, hole);
}

void envelope(Sketch& s, const QColor& c) {
    s.rect(3, 5.5, 18, 13, c, 1.5);
    s.polyline({QPointF(3.5, 6.5), QPointF(12, 13), QPointF(20.5, 6.5)}, c);
}

void calendar(Sketch& s, const QColor& c, const QColor& mark) {
    s.rect(3, 5, 18, 16, c, 2);
    s.line(3, 10, 21, 10, c);
    s.line(8, 3, 8, 7, c);
    s.line(16, 3, 16, 7, c);
    s.fillRect(13, 13, 5, 5, mark, 1);
}

void star(Sketch& s, const QColor& fill, const QColor& stroke) {
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        double r = (k % 2 == 0) ? 10.0 : 4.3;
        double a = qDegreesToRadians(-90.0 + k * 36.0);
        points << QPointF(12 + r * std::cos(a), 12.8 + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    s.fillStroke(path, fill, stroke);
}

void monitor(Sketch& s, const QColor& c) {
    s.rect(3, 4, 18, 12, c, 1.5);
    s.line(12, 16, 12, 19.5, c);
    s.line(8, 20, 16, 20, c);
}

void eye(Sketch& s, bool crossed, const QColor& c) {
    QPainterPath lid;
    lid.moveTo(2.5, 12);
    lid.quadTo(12, 2, 21.5, 12);
    lid.quadTo(12, 22, 2.5, 12);
    s.stroke(lid, c);
    s.circle(12, 12, 3, c);
    if (crossed)
        s.line(4, 20, 20, 4, c);
}

void clock(Sketch& s, const QColor& c) {
    s.circle(12, 12, 9, c);
    s.polyline({QPointF(12, 7), QPointF(12, 12), QPointF(15.5, 14)}, c);
}

void polylineClock(Sketch& s, const QColor& c) { s.polyline({QPointF(12, 6), QPointF(12, 12), QPointF(16, 14.5)}, c); }

void check(Sketch& s, const QColor& c) { s.polyline({QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 8)}, c); }

void cross(Sketch& s, const QColor& c) {
    s.line(7.5, 7.5, 16.5, 16.5, c);
    s.line(16.5, 7.5, 7.5, 16.5, c);
}

void chevron(Sketch& s, bool up, double y, const QColor& c) {
    if (up)
        s.polyline({QPointF(7, y + 2.5), QPointF(12, y - 2.5), QPointF(17, y + 2.5)}, c);
    else
        s.polyline({QPointF(7, y - 2.5), QPointF(12, y + 2.5), QPointF(17, y - 2.5)}, c);
}

void questionMark(Sketch& s, const QColor& c) {
    QRectF bow(8.5, 5, 7, 7);
    QPainterPath path;
    path.arcMoveTo(bow, 160);
    path.arcTo(bow, 160, -250);
    path.lineTo(12, 14.5);
    s.stroke(path, c);
    s.disc(12, 18.2, 1.5, c);
}

void dots(Sketch& s, double y, const QColor& c) {
    for (double x : {7.5, 12.0, 16.5})
        s.disc(x, y, 1.5, c);
}

void plusMinus(Sketch& s, bool plus, const QColor& c) {
    s.line(7.5, 12, 16.5, 12, c);
    if (plus)
        s.line(12, 7.5, 12, 16.5, c);
}

void information(Sketch& s, const QColor& disc, const QColor& mark) {
    s.disc(12, 12, 11, disc);
    s.disc(12, 7, 1.8, mark);
    s.line(12, 11, 12, 17.5, mark);
}

void warning(Sketch& s, const QColor& disc, const QColor& mark) {
    s.disc(12, 12, 11, disc);
    s.line(12, 6.5, 12, 13, mark);
    s.disc(12, 17, 1.8, mark);
}

void mark(Sketch& s, const QColor& background, const QColor& foreground) {
    s.fillRect(1, 1, 22, 22, background, 5);
    if (s.pixelsPerUnit() < 0.8) {
        // Under about 19 pixels the screen's outline would close up: only the play sign.
        s.polygon({QPointF(8.5, 6.5), QPointF(8.5, 17.5), QPointF(17.5, 12)}, foreground, foreground);
        return;
    }
    s.rect(5, 5.5, 14, 10, foreground, 1.5);
    s.line(12, 15.5, 12, 18, foreground);
    s.line(9, 18.5, 15, 18.5, foreground);
    s.polygon({QPointF(10.4, 8.2), QPointF(10.4, 12.8), QPointF(14.4, 10.5)}, foreground, foreground);
}

void badge(Sketch& s, const QColor& fill, const QColor& ring) {
    s.fillStroke(ellipsePath(17.5, 17.5, 6, 6), fill, ring);
}

void pencil(Sketch& s, const QColor& c) {
    s.polygon({QPointF(3, 21), QPointF(5, 15.5), QPointF(16, 4.5), QPointF(19.5, 8), QPointF(8.5, 19)}, Qt::transparent,
              c);
    s.line(5, 15.5, 8.5, 19, c);
    s.line(13.5, 7, 17, 10.5, c);
}

void eraser(Sketch& s, const QColor& stroke, const QColor& fill) {
    s.polygon({QPointF(4, 14), QPointF(8, 10), QPointF(15, 17), QPointF(11, 21)}, fill, stroke);
    s.polygon({QPointF(8, 10), QPointF(12, 6), QPointF(19, 13), QPointF(15, 17)}, Qt::transparent, stroke);
}

void floppy(Sketch& s, const QColor& c) {
    s.polygon({QPointF(4, 4), QPointF(17, 4), QPointF(20, 7), QPointF(20, 20), QPointF(4, 20)}, Qt::transparent, c);
    s.rect(8, 4, 7.5, 5, c, 0.5);
    s.rect(7, 13, 10, 7, c, 0.5);
}

void letterT(Sketch& s, const QColor& c) {
    s.line(5, 5, 19, 5, c);
    s.line(12, 5, 12, 20, c);
}

void palette(Sketch& s, const QColor& c) {
    // The top-left well stays empty: the tool bar paints the chosen colour there.
    QPainterPath body;
    body.addRoundedRect(QRectF(0.9, 0.9, 20, 18), 2.5, 2.5);
    QPainterPath notch;
    notch.addEllipse(QPointF(14.5, 13.5), 2.2, 2.2);
    s.stroke(body.subtracted(notch), c);
    s.disc(9.5, 4.5, 1.4, c);
    s.disc(14.5, 5, 1.4, c);
    s.disc(4.5, 10.5, 1.4, c);
}

void laser(Sketch& s, const QColor& dot, const QColor& rays) {
    s.disc(12, 12, 4, dot);
    for (int k = 0; k < 8; ++k) {
        double a = qDegreesToRadians(k * 45.0);
        s.line(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a), 12 + 9.5 * std::cos(a), 12 + 9.5 * std::sin(a), rays);
    }
}

void tool(Sketch& s, int toolNumber, const QColor& c, const QColor& fill) {
    switch (toolNumber) {
    case 1:
        s.line(5, 19, 19, 5, c);
        break;
    case 2: {
        QPainterPath wave;
        wave.moveTo(4, 17);
        wave.cubicTo(7, 5, 11, 21, 14, 11);
        wave.quadTo(16, 5, 20, 8);
        s.stroke(wave, c);
        break;
    }
    case 3:
    case 4:
        s.fillStroke(roundedRect(4, 6, 16, 12, 1), toolNumber == 4 ? fill : QColor(Qt::transparent), c);
        break;
    case 5:
    case 6:
        s.fillStroke(ellipsePath(12, 12, 8.5, 6), toolNumber == 6 ? fill : QColor(Qt::transparent), c);
        break;
    case 7:
        s.line(4, 12, 19, 12, c);
        s.polyline({QPointF(14, 7), QPointF(19, 12), QPointF(14, 17)}, c);
        break;
    case 8:
        s.line(5, 12, 20, 12, c);
        s.polyline({QPointF(10, 7), QPointF(5, 12), QPointF(10, 17)}, c);
        break;
    case 9:
        s.polygon({QPointF(4, 9), QPointF(12.5, 9), QPointF(12.5, 5), QPointF(20, 12), QPointF(12.5, 19),
                   QPointF(12.5, 15), QPointF(4, 15)},
                  fill, c);
        break;
    case 10:
        s.polygon({QPointF(20, 9), QPointF(11.5, 9), QPointF(11.5, 5), QPointF(4, 12), QPointF(11.5, 19),
                   QPointF(11.5, 15), QPointF(20, 15)},
                  fill, c);
        break;
    case 11:
        laser(s, palette::color(palette::kRed), c);
        break;
    default:
        pointer(s, c, palette::color(palette::kPaper));
        break;
    }
}

} // namespace velmio::imagegen::glyphs
