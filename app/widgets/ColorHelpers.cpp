#include "app/widgets/ColorHelpers.h"

#include <cstdint>

namespace velmio {

namespace {

int clampChannel(int value, int delta) {
    int64_t v = static_cast<int64_t>(value) + delta;
    return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
}

} // namespace

QColor adjustColor(const QColor& colour, int dr, int dg, int db) {
    return QColor(clampChannel(colour.red(), dr), clampChannel(colour.green(), dg), clampChannel(colour.blue(), db),
                  255);
}

QColor adjustColorAll(const QColor& colour, int delta) { return adjustColor(colour, delta, delta, delta); }

} // namespace velmio
