#pragma once
// GObject: one shape on the whiteboard. It knows its two defining points, colour and pen
// width, paints itself, names the rectangle to repaint, moves between a viewer's view and the
// presenter's screen, and has a byte form (the 'I' payload, written and read by
// WhiteboardShapeMessage of the messages library, the one reader of that payload).
//
// A shape whose colour is Qt::transparent erases what it covers (the eraser).
//
// GUI thread (or any one thread that owns it). Not copyable.

#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/GObjectType.h"
#include "foundation/base/Array.h"

#include <QColor>
#include <QObject>
#include <QPen>
#include <QPoint>
#include <QRect>

class QPainter;

namespace velmio {

class GObject : public QObject {
public:
    ~GObject() override = default;

    // Paints the shape; inProgress while the user still drags it out.
    virtual void draw(QPainter* painter, bool inProgress) = 0;
    // The rectangle to repaint for this shape; also stored as the last bounding rectangle.
    virtual QRect boundingRect(bool whole);
    // The shape as the message a viewer sends to the presenter ('I').
    WhiteboardShapeMessage message() const { return toMessage(); }
    // out := the byte form of the shape.
    virtual void serialize(Array<char>& out);
    // Reads the byte form of a whole payload (type included, which must be this shape's).
    // False, with the shape unchanged, for a payload the reader refuses.
    virtual bool deserialize(const char* data, int length);
    // Takes a received shape's values (its type must be this shape's). False, with the shape
    // unchanged, for a shape of another type.
    virtual bool assign(const WhiteboardShapeMessage& message);
    // From a viewer's view to the presenter's screen: c -> trunc((c - o) * s + 0.5).
    virtual void scale(double sx, double sy, int ox, int oy);
    virtual void translate(QPoint offset);
    // Undoes the presenter's capture scale: c -> c * 100 / percent; a percent <= 0 counts
    // as 100.
    virtual void zoom(int percent);
    virtual void setStartPoint(QPoint p);
    virtual void setEndPoint(QPoint p);

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QPoint startPoint() const { return QPoint(m_x1, m_y1); }
    QPoint endPoint() const { return QPoint(m_x2, m_y2); }
    QRect lastBoundingRect() const { return m_lastBoundingRect; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    bool isEraser() const;

    // The coordinate helpers of scale and zoom, exposed for the shapes that keep more points.
    static int scaleCoordinate(int c, double s, int o);
    static int zoomCoordinate(int c, int percent);

protected:
    explicit GObject(int type) : m_type(type) {}

    // The normalized rectangle (left, top, right, bottom) as a QRect of width R - L + 1.
    QRect normalized() const;
    // The stroking pen: the colour and pen width, round cap and join.
    QPen pen() const;
    // Sets the Clear composition when the colour is transparent.
    void prepare(QPainter* painter) const;
    // The message form of a two-point shape; the shapes with other layouts override.
    virtual WhiteboardShapeMessage toMessage() const;
    virtual void fromMessage(const WhiteboardShapeMessage& message);

    int m_x1 = 0, m_y1 = 0;
    int m_x2 = 0, m_y2 = 0;
    QRect m_lastBoundingRect;
    QColor m_color;
    int m_penWidth = 0;
    int m_type;
};

} // namespace velmio
