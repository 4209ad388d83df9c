#include "engine/protocol/ColorManager.h"

#include "engine/protocol/ColorPalette.h"

namespace velmio {

ColorManager::ColorManager(QObject* parent) : QObject(parent) {}

int ColorManager::indexOf(int participantId) const { return static_cast<int>(m_ids.indexOf(participantId)); }

QColor ColorManager::getColor(int participantId) {
    int i = indexOf(participantId);
    return i >= 0 ? m_colors[i] : assignColor(participantId);
}

QColor ColorManager::assignColor(int participantId) {
    int i = indexOf(participantId);
    if (i >= 0)
        return m_colors[i];
    if (m_nextIndex >= ColorPalette::Count)
        m_nextIndex = 0;
    QColor colour = ColorPalette::color(m_nextIndex);
    m_colors.append(colour);
    m_ids.append(participantId);
    ++m_nextIndex;
    return colour;
}

void ColorManager::setColor(int participantId, const QColor& colour) {
    assignColor(participantId);
    m_colors[indexOf(participantId)] = colour;
}

} // namespace velmio
