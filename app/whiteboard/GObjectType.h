#pragma once
// GObjectType: the number that opens every whiteboard payload and names a shape's kind.
// There is no 12: the eraser tool makes a free-hand shape with the transparent colour.

namespace velmio {

enum GObjectType {
    GLineType = 1,
    GFreeHandType = 2,
    GRectangleType = 3,
    GFilledRectangleType = 4,
    GEllipseType = 5,
    GFilledEllipseType = 6,
    GRightArrowType = 7,
    GLeftArrowType = 8,
    GFRightArrowType = 9,
    GFLeftArrowType = 10,
    GPointerType = 11,
    GEraseAllType = 13,   // a request, no shape
    GTextType = 14,       // the presenter's own text box, never sent
    GTextViewerType = 15, // text a viewer rendered to an image
    GPointerRemovedType = 16,
};

} // namespace velmio
