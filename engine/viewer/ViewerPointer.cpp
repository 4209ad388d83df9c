#include "engine/viewer/ViewerPointer.h"

#include "foundation/base/Clock.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace velmio {

namespace {

// The pointer shown until the presenter's shape is known: a plain arrow.
QImage builtInArrow() {
    QImage image(12, 19, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 16);
    arrow.lineTo(4.5, 12.5);
    arrow.lineTo(7.5, 18.5);
    arrow.lineTo(9.5, 17.5);
    arrow.lineTo(6.5, 11.5);
    arrow.lineTo(11.5, 11.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

} // namespace

ViewerPointer::ViewerPointer(Clock clock) : m_clock(std::move(clock)), m_cursors(nullptr) {
    m_defaultImage = builtInArrow();
}

int64_t ViewerPointer::now() const { return m_clock ? m_clock() : currentTimeMillis(); }

void ViewerPointer::setDefaultImage(const QImage& image) {
    if (image.isNull())
        return;
    QImage shape = image.convertToFormat(QImage::Format_ARGB32);
    if (shape.width() > kMaxDefaultSide || shape.height() > kMaxDefaultSide)
        shape = shape.scaled(kMaxDefaultSide, kMaxDefaultSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    std::lock_guard<std::mutex> lock(m_lock);
    m_defaultImage = shape;
}

void ViewerPointer::storeDefaultShape(int handle) {
    QImage image;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        image = m_defaultImage;
    }
    JuxCursor shape;
    shape.width = image.width();
    shape.height = image.height();
    shape.hotspotX = std::min(2, shape.width - 1);
    shape.hotspotY = std::min(2, shape.height - 1);
    shape.image.setCount(shape.width * shape.height);
    for (int y = 0; y < shape.height; ++y)
        std::memcpy(&shape.image[y * shape.width], image.constScanLine(y),
                    static_cast<size_t>(shape.width) * sizeof(uint32_t));
    Array<char> bytes;
    shape.serialize(bytes);
    m_cursors.store(handle, bytes.data, bytes.count, true);
}

void ViewerPointer::takeShape(const std::shared_ptr<const JuxCursor>& shape, Tracker& tracker) {
    if (!shape)
        return;
    tracker.previousWidth = tracker.width;
    tracker.previousHeight = tracker.height;
    tracker.previousHotspotX = tracker.hotspotX;
    tracker.previousHotspotY = tracker.hotspotY;
    tracker.width = shape->width;
    tracker.height = shape->height;
    tracker.hotspotX = shape->hotspotX;
    tracker.hotspotY = shape->hotspotY;
}

ViewerPointer::Change ViewerPointer::presenterPointer(int x, int y, int handle) {
    Change change;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        change.handleChanged = handle != m_remoteHandle;
        m_remoteHandle = handle;
    }
    if (change.handleChanged) {
        std::shared_ptr<const JuxCursor> shape = m_cursors.find(handle);
        if (!shape) {
            storeDefaultShape(handle);
            change.askForShape = true;
        } else if (shape->expiry != 0) {
            change.askForShape = true; // still the stand-in
        }
        m_cursors.select(handle);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (change.handleChanged)
        takeShape(m_cursors.current(), m_remote);
    if (x != m_remote.x || y != m_remote.y) {
        m_remote.previousX = m_remote.x;
        m_remote.previousY = m_remote.y;
        m_remote.x = x;
        m_remote.y = y;
        change.moved = true;
    }
    return change;
}

bool ViewerPointer::shapeArrived(int handle, const char* bytes, int length) {
    if (!m_cursors.store(handle, bytes, length, false))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Only the shape of the pointer shown now becomes current.
        if (handle != m_remoteHandle)
            return false;
    }
    m_cursors.select(handle);
    std::lock_guard<std::mutex> lock(m_lock);
    takeShape(m_cursors.current(), m_remote);
    return true;
}

bool ViewerPointer::claimShapeRequest(int handle) {
    std::lock_guard<std::mutex> lock(m_lock);
    int64_t t = now();
    std::erase_if(m_requests, [t](const auto& request) { return t - request.second >= kShapeRequestMs; });
    if (m_requests.contains(handle))
        return false;
    m_requests[handle] = t;
    return true;
}

void ViewerPointer::clear() {
    m_cursors.clear();
    std::lock_guard<std::mutex> lock(m_lock);
    m_requests.clear();
    m_remoteHandle = 0;
}

void ViewerPointer::localPointer(QPoint remote) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_local.previousX = m_local.x;
    m_local.previousY = m_local.y;
    m_local.x = remote.x();
    m_local.y = remote.y();
    takeShape(m_cursors.current(), m_local);
}

void ViewerPointer::reselect() { m_cursors.select(m_cursors.currentHandle()); }

ViewerPointer::Tracker ViewerPointer::snapshot(const Tracker* tracker) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return *tracker;
}

std::shared_ptr<const JuxCursor> ViewerPointer::shown(Tracker& where) const {
    std::shared_ptr<const JuxCursor> shape = m_cursors.current();
    if (!shape || shape->isEmpty() || shape->image.count < shape->width * shape->height)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_lock);
    where = m_drawAtPresenter.load() ? m_remote : m_local;
    return shape;
}

QImage ViewerPointer::image(const std::shared_ptr<const JuxCursor>& shape) {
    if (!shape)
        return {};
    if (shape != m_imageShape) {
        m_imageShape = shape;
        m_shapeImage = QImage(shape->width, shape->height, QImage::Format_ARGB32);
        for (int y = 0; y < shape->height; ++y)
            std::memcpy(m_shapeImage.scanLine(y), &shape->image[y * shape->width],
                        static_cast<size_t>(shape->width) * sizeof(uint32_t));
    }
    return m_shapeImage;
}

} // namespace velmio
