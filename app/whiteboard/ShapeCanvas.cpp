#include "app/whiteboard/ShapeCanvas.h"

#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/ShapeFactory.h"

#include <QPainter>

namespace velmio {

ShapeCanvas::Outcome ShapeCanvas::apply(QImage& image, const char* data, int length, int percent, QPoint offset) {
    auto message = WhiteboardShapeMessage::decode(data, length);
    return message ? apply(image, *message, percent, offset) : Outcome();
}

ShapeCanvas::Outcome ShapeCanvas::apply(QImage& image, const WhiteboardShapeMessage& message, int percent,
                                        QPoint offset) {
    Outcome outcome;
    outcome.type = message.type;
    if (message.type == GEraseAllType) {
        image.fill(Qt::transparent);
        outcome.result = Result::Cleared;
        return outcome;
    }
    const bool drawable = (message.type >= GLineType && message.type <= GFLeftArrowType) ||
                          message.type == GTextViewerType;
    if (!drawable) {
        outcome.result = Result::Other;
        return outcome;
    }
    auto shape = ShapeFactory::fromMessage(message);
    if (!shape)
        return outcome;
    shape->zoom(percent);
    if (!offset.isNull())
        shape->translate(offset);
    {
        QPainter painter(&image);
        shape->draw(&painter, false);
    }
    outcome.result = Result::Drawn;
    outcome.repaint = shape->boundingRect(true);
    return outcome;
}

} // namespace velmio
