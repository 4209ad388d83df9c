#pragma once
// GPointer: a viewer's laser pointer at its start point (type 11), or, with the type set
// to 16, the record saying that the pointer was removed. It draws nothing: the presenter's
// surface paints the pointer picture itself. zoom moves only the start point.

#include "app/whiteboard/GObject.h"

namespace velmio {

class GPointer : public GObject {
public:
    GPointer() : GObject(GPointerType) {}

    void draw(QPainter* painter, bool inProgress) override;
    void zoom(int percent) override;
    // Either pointer record (11 or 16); the shape takes its type.
    bool assign(const WhiteboardShapeMessage& message) override;

    int participantId() const { return m_participantId; }
    void setParticipantId(int id) { m_participantId = id; }

protected:
    WhiteboardShapeMessage toMessage() const override;
    void fromMessage(const WhiteboardShapeMessage& message) override;

private:
    int m_participantId = 0;
};

} // namespace velmio
