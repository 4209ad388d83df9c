#include "app/whiteboard/ShapeFactory.h"

#include "app/whiteboard/GEllipse.h"
#include "app/whiteboard/GFLeftArrow.h"
#include "app/whiteboard/GFRightArrow.h"
#include "app/whiteboard/GFilledEllipse.h"
#include "app/whiteboard/GFilledRectangle.h"
#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GLeftArrow.h"
#include "app/whiteboard/GLine.h"
#include "app/whiteboard/GPointer.h"
#include "app/whiteboard/GRectangle.h"
#include "app/whiteboard/GRightArrow.h"
#include "app/whiteboard/GTextViewer.h"

namespace velmio {

std::unique_ptr<GObject> ShapeFactory::create(int type) {
    switch (type) {
    case GLineType:
        return std::make_unique<GLine>();
    case GFreeHandType:
        return std::make_unique<GFreeHand>();
    case GRectangleType:
        return std::make_unique<GRectangle>();
    case GFilledRectangleType:
        return std::make_unique<GFilledRectangle>();
    case GEllipseType:
        return std::make_unique<GEllipse>();
    case GFilledEllipseType:
        return std::make_unique<GFilledEllipse>();
    case GRightArrowType:
        return std::make_unique<GRightArrow>();
    case GLeftArrowType:
        return std::make_unique<GLeftArrow>();
    case GFRightArrowType:
        return std::make_unique<GFRightArrow>();
    case GFLeftArrowType:
        return std::make_unique<GFLeftArrow>();
    case GTextViewerType:
        return std::make_unique<GTextViewer>();
    case GPointerType:
    case GPointerRemovedType: {
        auto pointer = std::make_unique<GPointer>();
        pointer->setType(type);
        return pointer;
    }
    default:
        return nullptr;
    }
}

std::unique_ptr<GObject> ShapeFactory::fromPayload(const char* data, int length) {
    auto message = WhiteboardShapeMessage::decode(data, length);
    return message ? fromMessage(*message) : nullptr;
}

std::unique_ptr<GObject> ShapeFactory::fromMessage(const WhiteboardShapeMessage& message) {
    auto shape = create(message.type);
    if (!shape || !shape->assign(message))
        return nullptr;
    return shape;
}

} // namespace velmio
