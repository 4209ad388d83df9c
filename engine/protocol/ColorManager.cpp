#include "engine/protocol/ColorManager.h"

#include "engine/protocol/ColorPalette.h"

namespace velmio {

ColorManager::ColorManager(QObject* parent) : QObject(parent) {}

QColor ColorManager::getColor(int participantId) { return assignColor(participantId); }

QColor ColorManager::assignColor(int participantId) {
    auto known = m_colors.constFind(participantId);
    if (known != m_colors.constEnd())
        return *known;
    if (m_nextIndex >= ColorPalette::Count)
        m_nextIndex = 0;
    QColor colour = ColorPalette::color(m_nextIndex);
    m_colors.insert(participantId, colour);
    ++m_nextIndex;
    return colour;
}

void ColorManager::setColor(int participantId, const QColor& colour) {
    assignColor(participantId);
    m_colors[participantId] = colour;
}

} // namespace velmio
