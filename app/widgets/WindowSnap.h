#pragma once
// Window edge snapping: while the user drags one of the program's small top-level windows,
// its rectangle snaps to the edges of the screens' work areas.
//
// Process-wide state shared by all windows (snap distance, the grab offset of the current
// drag, the lists of edges), used from the GUI thread only. The window feeds the two steps
// of a drag: snapBeginMove when the move starts, snapMoving for every proposed position.
// Nothing here throws except MemoryException when an edge list cannot grow.

#include "foundation/base/Array.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace velmio {

// Distance in pixels within which an edge attracts a window edge (the main window sets 10).
// At exactly this distance nothing snaps; 0 or less turns snapping off.
void setSnapDistance(int pixels);
int snapDistance();

// Adds the edges of every screen's available area (the work area without panels), in
// screen order: x1 and x2 + 1 to the vertical edges, y1 and y2 + 1 to the horizontal edges,
// each value once. QRect's corners are inclusive, so x2 + 1 is left + width. The lists only
// grow (replaceScreenEdges and resetWindowSnap empty them).
void collectScreenEdges(const QList<QRect>& availableAreas);
// The screens changed: the edges collected before are dropped, then those of these areas
// are collected.
void replaceScreenEdges(const QList<QRect>& availableAreas);

// A drag starts: remembers where the window was grabbed (cursor minus the window's
// top-left corner).
void snapBeginMove(const QRect& windowRect, const QPoint& cursor);

// A drag moves: places windowRect so that the cursor keeps its grab offset (whatever
// position the caller proposed), then shifts it horizontally onto the first vertical edge,
// in list order, that its left or right side (left + width) is closer to than the snap
// distance, and vertically likewise with the horizontal edges. The left or top side is
// tried before the right or bottom side for each edge. The size is kept.
void snapMoving(QRect& windowRect, const QPoint& cursor);

// The collected edges, in the order collected.
const Array<int>& snapVerticalEdges();
const Array<int>& snapHorizontalEdges();

// Back to the start state: distance 0, no grab offset, no edges. For tests.
void resetWindowSnap();

} // namespace velmio
