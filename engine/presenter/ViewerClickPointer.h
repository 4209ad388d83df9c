#pragma once
// ViewerClickPointer: the small window that shows where a viewer clicked on the
// presenter's screen: an arrow tinted in the viewer's colour with the viewer's name in a
// rounded box below it. It is a frameless tool-tip window that takes no focus and no mouse
// input, shaped to its picture, so it is captured and sent like everything else.
//
// GUI thread only, except hideTime, which the expiry thread reads.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>

namespace velmio {

class ViewerClickPointer : public QLabel {
public:
    struct Colors {
        QColor text{46, 91, 148};
        QColor border{80, 105, 138};
        QColor gradientEnd{250, 252, 253};
        QColor gradientStart{239, 243, 249};
    };

    ViewerClickPointer(int viewerId, const QString& name);

    int viewerId() const { return m_viewerId; }
    QString viewerName() const { return m_name; }
    void setColors(const Colors& colors) { m_colors = colors; }
    const Colors& colors() const { return m_colors; }

    // Renders the arrow (any format; converted to 32-bit ARGB) tinted towards colour, and
    // the name box when the name is not empty; the window takes the picture, its size and
    // its shape.
    void render(const QImage& arrow, const QColor& colour);
    // Moves the window's top-left corner to (x, y) (-1 keeps that coordinate), keeps it
    // shown for ms milliseconds from now, raises and shows it.
    void showUp(int x, int y, int ms);

    // Monotonic milliseconds (currentTimeMillis) after which the pointer goes. Any thread.
    int64_t hideTime() const { return m_hideTime.load(); }
    int pointerX() const { return m_x; }
    int pointerY() const { return m_y; }
    // Inclusive corners; empty (all -1) when there is no name.
    QRect nameBox() const { return m_nameBox; }
    QRect nameTextRect() const { return m_nameText; }
    const QImage& picture() const { return m_picture; }

    // The default arrow: a plain pointer arrow, white with a dark outline.
    static QImage defaultArrow();

private:
    int m_viewerId;
    QString m_name;
    Colors m_colors;
    int m_x = 0;
    int m_y = 0;
    std::atomic<int64_t> m_hideTime{0};
    QRect m_nameBox{QPoint(-1, -1), QPoint(-1, -1)};
    QRect m_nameText{QPoint(-1, -1), QPoint(-1, -1)};
    QImage m_picture;
};

} // namespace velmio
