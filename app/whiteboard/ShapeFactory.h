#pragma once
// ShapeFactory: makes the shape of a type number, and rebuilds a shape from a payload that a
// viewer sent. Any thread; the caller owns what is returned.

#include "app/whiteboard/GObject.h"

#include <memory>

namespace velmio {

class ShapeFactory {
public:
    // The shape of types 1-11, 15 (a viewer's text picture) and 16 (a pointer removed);
    // null for any other type.
    static std::unique_ptr<GObject> create(int type);
    // The shape a payload of types 1-11, 15 or 16 describes; null for a payload the reader
    // refuses (too short for its layout, unknown type, values beyond their limits) and for
    // erase all (13).
    static std::unique_ptr<GObject> fromPayload(const char* data, int length);
    // The same for a payload already decoded.
    static std::unique_ptr<GObject> fromMessage(const WhiteboardShapeMessage& message);
};

} // namespace velmio
