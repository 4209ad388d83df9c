#pragma once
// ColorManager: gives every participant of the session a colour (participant list, chat,
// click pointers, whiteboard pen), asked by participant id. Colours are handed out from
// ColorPalette in order of first request, wrapping after the 21st; a colour a peer announces
// replaces the local choice (setColor). Entries are never removed: a participant who leaves
// and comes back under the same id keeps its colour. A look-up costs the same whatever the
// number of ids known.
//
// Owned by the controller for the whole run. GUI thread only; no lock.

#include <QColor>
#include <QHash>
#include <QObject>

namespace velmio {

class ColorManager : public QObject {
public:
    explicit ColorManager(QObject* parent = nullptr);

    // The colour of a known id; an unknown id is first given one (assignColor).
    QColor getColor(int participantId);
    // A known id keeps its colour; an unknown one gets the next palette colour.
    QColor assignColor(int participantId);
    // Replaces the id's colour; an unknown id first gets a palette colour (using it up).
    void setColor(int participantId, const QColor& colour);

    // The palette index the next new id gets (0-20, or 21 just before wrapping).
    int nextIndex() const { return m_nextIndex; }
    int count() const { return static_cast<int>(m_colors.size()); }

private:
    QHash<int, QColor> m_colors; // by participant id
    int m_nextIndex = 0;
};

} // namespace velmio
