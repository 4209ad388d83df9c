#include "engine/viewer/ViewerGeometry.h"

#include <algorithm>
#include <cstdint>

namespace velmio {

namespace {

// Rounded-down division for a positive divisor.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t roundedDiv(int64_t a, int64_t b) { return (a * 2 + b) / (b * 2); }

// True when the width limits the fit of picture into area (the smaller scale is the
// horizontal one).
bool widthLimits(QSize picture, QSize area) {
    return static_cast<int64_t>(area.width()) * picture.height() <=
           static_cast<int64_t>(area.height()) * picture.width();
}

} // namespace

QSize ViewerGeometry::stretchedSize(QSize picture, QSize client) {
    if (picture.isEmpty() || client.isEmpty())
        return {0, 0};
    if (picture.width() * 100LL / picture.height() == client.width() * 100LL / client.height())
        return client;
    if (widthLimits(picture, client)) {
        int h = static_cast<int>(roundedDiv(static_cast<int64_t>(client.width()) * picture.height(), picture.width()));
        return {client.width(), std::clamp(h, 1, client.height())};
    }
    int w = static_cast<int>(roundedDiv(static_cast<int64_t>(client.height()) * picture.width(), picture.height()));
    return {std::clamp(w, 1, client.width()), client.height()};
}

QRect ViewerGeometry::stretchedRect(QSize picture, QSize client, bool centred) {
    QSize size = stretchedSize(picture, client);
    if (size.isEmpty())
        return {};
    QPoint origin(0, 0);
    if (centred)
        origin = QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2);
    return {origin, size};
}

ViewerGeometry::ScrollLayout ViewerGeometry::scrollLayout(QSize picture, QSize client) {
    ScrollLayout layout;
    int cw = std::max(client.width(), 0);
    int ch = std::max(client.height(), 0);
    if (picture.isEmpty()) {
        layout.visible = QSize(cw, ch);
        return layout;
    }
    bool h = picture.width() > cw;
    bool v = picture.height() > ch;
    // A bar takes room from the other axis, which may then need its own bar.
    for (int pass = 0; pass < 2; ++pass) {
        if (v && !h)
            h = picture.width() > cw - kScrollBarExtent;
        if (h && !v)
            v = picture.height() > ch - kScrollBarExtent;
    }
    layout.horizontal = h;
    layout.vertical = v;
    layout.visible = QSize(std::max(cw - (v ? kScrollBarExtent : 0), 0), std::max(ch - (h ? kScrollBarExtent : 0), 0));
    layout.hPage = layout.visible.width();
    layout.vPage = layout.visible.height();
    layout.hMax = h ? std::max(picture.width() - layout.hPage, 0) : 0;
    layout.vMax = v ? std::max(picture.height() - layout.vPage, 0) : 0;
    return layout;
}

QRect ViewerGeometry::unscaledRect(QSize picture, const ScrollLayout& layout, QPoint scroll) {
    if (picture.isEmpty())
        return {};
    int x = 0, y = 0;
    if (layout.horizontal)
        x = -std::clamp(scroll.x(), 0, layout.hMax);
    else if (picture.width() < layout.visible.width())
        x = (layout.visible.width() - picture.width()) / 2;
    if (layout.vertical)
        y = -std::clamp(scroll.y(), 0, layout.vMax);
    else if (picture.height() < layout.visible.height())
        y = (layout.visible.height() - picture.height()) / 2;
    return {QPoint(x, y), picture};
}

int ViewerGeometry::keepPointScroll(int range, int point, int picture, int client) {
    if (range <= 0 || picture <= 0 || client <= 0)
        return 0;
    int64_t at = static_cast<int64_t>(std::clamp(point, 0, client)) * picture / client;
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(range) * at / picture, 0, range));
}

QPoint ViewerGeometry::toRemote(QPoint window, QRect display, QSize picture) {
    if (picture.isEmpty() || display.isEmpty())
        return {-1, -1};
    int64_t dx = window.x() - display.x();
    int64_t dy = window.y() - display.y();
    if (display.size() == picture)
        return {static_cast<int>(dx), static_cast<int>(dy)};
    int64_t num, den;
    if (widthLimits(picture, display.size())) {
        num = picture.width();
        den = display.width();
    } else {
        num = picture.height();
        den = display.height();
    }
    return {static_cast<int>(floorDiv(dx * num, den)), static_cast<int>(floorDiv(dy * num, den))};
}

QPoint ViewerGeometry::toWindow(QPoint remote, QRect display, QSize picture) {
    if (picture.isEmpty() || display.isEmpty())
        return {-1, -1};
    if (display.size() == picture)
        return remote + display.topLeft();
    int64_t num, den;
    if (widthLimits(picture, display.size())) {
        num = display.width();
        den = picture.width();
    } else {
        num = display.height();
        den = picture.height();
    }
    return {display.x() + static_cast<int>(remote.x() * num / den),
            display.y() + static_cast<int>(remote.y() * num / den)};
}

QPoint ViewerGeometry::clampToPicture(QPoint remote, QSize picture) {
    if (picture.isEmpty())
        return {0, 0};
    return {std::clamp(remote.x(), 0, picture.width() - 1), std::clamp(remote.y(), 0, picture.height() - 1)};
}

} // namespace velmio
