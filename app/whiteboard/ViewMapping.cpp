#include "app/whiteboard/ViewMapping.h"

#include "app/whiteboard/GObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmio {

namespace {

constexpr int64_t kMinFactor = 1; // thousandths

int64_t thousandths(int picture, int window) {
    return std::max<int64_t>(kMinFactor, static_cast<int64_t>(picture) * 1000 / window);
}

// Centring margin along one axis of a full-screen stretched picture.
int margin(int window, int picture, double factor) {
    double shown = std::trunc(picture / factor);
    if (shown >= window)
        return 0;
    return static_cast<int>(std::floor((window - shown) / 2));
}

} // namespace

bool ViewMapping::isUsable() const {
    return window.width() > 0 && window.height() > 0 && picture.width() > 0 && picture.height() > 0;
}

ViewMapping::Factors ViewMapping::factors() const {
    Factors f;
    if (!isUsable())
        return f;
    int64_t fx = thousandths(picture.width(), window.width());
    int64_t fy = thousandths(picture.height(), window.height());
    if (keepAspect)
        fx = fy = std::max(fx, fy);
    f.sx = static_cast<double>(fx) / 1000.0;
    f.sy = static_cast<double>(fy) / 1000.0;
    if (fullScreen) {
        f.ox = margin(window.width(), picture.width(), f.sx);
        f.oy = margin(window.height(), picture.height(), f.sy);
    }
    return f;
}

bool ViewMapping::map(GObject& shape) const {
    if (!isUsable())
        return false;
    if (stretched) {
        Factors f = factors();
        shape.scale(f.sx, f.sy, f.ox, f.oy);
    } else {
        shape.translate(scroll);
    }
    return true;
}

QPoint ViewMapping::mapPoint(QPoint p) const {
    if (!isUsable())
        return p;
    if (!stretched)
        return p + scroll;
    Factors f = factors();
    return QPoint(GObject::scaleCoordinate(p.x(), f.sx, f.ox), GObject::scaleCoordinate(p.y(), f.sy, f.oy));
}

int ViewMapping::previewPenWidth(int w) const {
    double d = shrinkByPercent(w, presenterPercent);
    if (stretched && isUsable())
        d = std::trunc(d / factors().sx + 0.5);
    return std::max(1, static_cast<int>(std::clamp(d, 1.0, 1e6)));
}

int ViewMapping::effectivePercent(int percent) { return percent >= 1 && percent <= 100 ? percent : 100; }

int ViewMapping::shrinkByPercent(int d, int percent) {
    int p = effectivePercent(percent);
    return static_cast<int>(std::trunc(d - (100.0 - p) * d / 100.0 + 0.5));
}

} // namespace velmio
