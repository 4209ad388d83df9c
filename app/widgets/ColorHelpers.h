#pragma once
// Colour shades for the user interface (QtGui). Thread-safe plain functions.

#include <QColor>

namespace velmio {

// Each channel plus its delta, clamped to 0-255; alpha 255.
QColor adjustColor(const QColor& colour, int dr, int dg, int db);
// The same delta on all three channels: negative darkens, positive lightens.
QColor adjustColorAll(const QColor& colour, int delta);
inline QColor adjustBrightness(const QColor& colour, int delta) { return adjustColorAll(colour, delta); }

} // namespace velmio
