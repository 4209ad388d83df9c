#include "app/whiteboard/GPointer.h"

namespace velmio {

void GPointer::draw(QPainter*, bool) {}

void GPointer::zoom(int percent) {
    m_x1 = zoomCoordinate(m_x1, percent);
    m_y1 = zoomCoordinate(m_y1, percent);
}

bool GPointer::assign(const WhiteboardShapeMessage& message) {
    if (message.type != GPointerType && message.type != GPointerRemovedType)
        return false;
    m_type = message.type;
    fromMessage(message);
    return true;
}

WhiteboardShapeMessage GPointer::toMessage() const {
    WhiteboardShapeMessage message;
    message.type = m_type;
    message.x1 = m_x1, message.y1 = m_y1;
    message.participantId = m_participantId;
    return message;
}

void GPointer::fromMessage(const WhiteboardShapeMessage& message) {
    m_x1 = message.x1, m_y1 = message.y1;
    m_participantId = message.participantId;
}

} // namespace velmio
