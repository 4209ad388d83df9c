#pragma once
// WhiteboardShapeMessage: one whiteboard shape a viewer sends to the presenter ('I'): a
// sequence of big-endian 32-bit values whose first is the shape type.
//
//   1, 3-10 (line, rectangles, ellipses, arrows): type, x1, y1, x2, y2, pen width, red,
//           green, blue, alpha (40 bytes)
//   2       free hand (also the eraser): type, point count n, n pairs x, y, pen width,
//           red, green, blue, alpha (28 + 8n bytes)
//   11, 16  laser pointer, pointer removed: type, x, y, owner's participant id (16 bytes)
//   13      erase all: the type alone (4 bytes)
//   15      text rendered by a viewer: type, x, y, width, height, red, green, blue, alpha,
//           then width x height pixels 0xAARRGGBB in little-endian byte order
//           (36 + width x height x 4 bytes)
//
// Type 14 (the presenter's own text) is never sent. Coordinates are in the presenter's
// shared-screen coordinates and may be negative.
//
// A plain value; any thread. The whiteboard is the only reader.

#include <QByteArray>
#include <QColor>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmio {

struct WhiteboardShapeMessage {
    enum Type {
        Line = 1,
        FreeHand = 2,
        Rectangle = 3,
        FilledRectangle = 4,
        Ellipse = 5,
        FilledEllipse = 6,
        RightArrow = 7,
        LeftArrow = 8,
        FilledRightArrow = 9,
        FilledLeftArrow = 10,
        LaserPointer = 11,
        EraseAll = 13,
        PresenterText = 14,
        ViewerText = 15,
        PointerRemoved = 16,
    };

    // Limits of what a peer may send: a coordinate beyond the limit drops the record, a pen
    // width outside its range is clamped into it.
    static constexpr int MaxCoordinate = 1000000;
    static constexpr int MinPenWidth = 1;
    static constexpr int MaxPenWidth = 100;
    static constexpr int MaxPoints = 100000;
    static constexpr int MaxImageSide = 4096;

    int type = Line;
    // Two-point shapes: the corners; pointers and text: (x1, y1) is the position.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 0;
    QColor color;                 // two-point shapes, free hand, text
    std::vector<QPoint> points;   // free hand
    int participantId = 0;        // pointers
    int width = 0, height = 0;    // text image
    std::vector<uint32_t> pixels; // text image, 0xAARRGGBB

    // The layout of the type; an empty array for a type that is never sent.
    QByteArray encode() const;
    // Nothing for an unknown or unsent type, a payload shorter than its type's layout
    // (point count and image size computed in 64 bits), a coordinate beyond MaxCoordinate,
    // more than MaxPoints points, or an image side outside 1..MaxImageSide. Colour
    // components are clamped into 0-255 and pen widths into MinPenWidth..MaxPenWidth.
    // Bytes beyond the layout are ignored.
    static std::optional<WhiteboardShapeMessage> decode(const char* data, int length);

    static bool isTwoPointShape(int type) { return type == Line || (type >= Rectangle && type <= FilledLeftArrow); }
};

} // namespace velmio
