#include "engine/viewer/ViewerDisplay.h"

#include "engine/viewer/PictureBuffer.h"
#include "engine/viewer/ViewerGeometry.h"

#include <QColor>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace velmio {

ViewerDisplay::ViewerDisplay(QWidget* window)
    : m_hBar(new QScrollBar(Qt::Horizontal, window)), m_vBar(new QScrollBar(Qt::Vertical, window)) {
    for (QScrollBar* bar : {m_hBar, m_vBar}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        bar->setFocusPolicy(Qt::NoFocus);
    }
}

void ViewerDisplay::takePicture(PictureBuffer& buffer, QSize client) {
    m_buffer = &buffer;
    m_pictureSize = buffer.size();
    buffer.markTaken();
    clientResized(client);
}

void ViewerDisplay::keepPoint(QSize client, int x, int y) {
    QSize picture = pictureSize();
    ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, client);
    int px = x < 0 ? client.width() / 2 : x;
    int py = y < 0 ? client.height() / 2 : y;
    m_hBar->setValue(ViewerGeometry::keepPointScroll(layout.hMax, px, picture.width(), client.width()));
    m_vBar->setValue(ViewerGeometry::keepPointScroll(layout.vMax, py, picture.height(), client.height()));
}

QRect ViewerDisplay::displayRect(QSize client, bool centred) const {
    QSize picture = pictureSize();
    if (picture.isEmpty())
        return {};
    if (m_stretched)
        return ViewerGeometry::stretchedRect(picture, client, centred);
    ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, client);
    return ViewerGeometry::unscaledRect(picture, layout, QPoint(m_hBar->value(), m_vBar->value()));
}

void ViewerDisplay::adjustScrollbars(QSize client) {
    QSize picture = pictureSize();
    if (m_stretched || picture.isEmpty()) {
        m_hBar->hide();
        m_vBar->hide();
        return;
    }
    ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, client);
    const int bar = ViewerGeometry::kScrollBarExtent;
    m_hBar->setGeometry(0, client.height() - bar, layout.visible.width(), bar);
    m_hBar->setRange(0, layout.hMax);
    m_hBar->setPageStep(std::max(layout.hPage, 1));
    m_hBar->setVisible(layout.horizontal);
    m_vBar->setGeometry(client.width() - bar, 0, bar, layout.visible.height());
    m_vBar->setRange(0, layout.vMax);
    m_vBar->setPageStep(std::max(layout.vPage, 1));
    m_vBar->setVisible(layout.vertical);
}

void ViewerDisplay::clientResized(QSize) {}

bool ViewerDisplay::scrollWheel(int delta) {
    if (m_stretched || !m_vBar->isVisible())
        return false;
    m_vBar->setValue(m_vBar->value() - delta / 8);
    return true;
}

bool ViewerDisplay::paint(QPainter& painter, QRect display, const QRegion& damaged) {
    if (!m_buffer || m_pictureSize.isEmpty() || display.isEmpty())
        return false;
    const double sx = static_cast<double>(m_pictureSize.width()) / display.width();
    const double sy = static_cast<double>(m_pictureSize.height()) / display.height();
    const bool scaled = display.size() != m_pictureSize;
    // Scaled by our own scaler when it runs in vectors and the painter does not scale too;
    // else by the painter's own smooth scaling.
    const bool ownScaling = scaled && PictureScaler::isVectorised() &&
                            painter.deviceTransform().type() <= QTransform::TxTranslate;
    if (ownScaling)
        m_scaler.setSizes(m_pictureSize, display.size());
    bool drawn = false;
    // In bands of rows: the screen thread, which draws boxes under the same lock, waits for
    // one band at a time, not for the whole paint. A band scaled by us is small enough for
    // the processor's caches until it is drawn.
    const int bandRows = ownScaling ? 16 : 64;
    const QRegion area = damaged & display;
    for (const QRect& part : area) {
        for (int top = part.top(); top <= part.bottom(); top += bandRows) {
            QRect r(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
            if (ownScaling) {
                m_band.resize(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()));
                if (!m_buffer->scale(m_scaler, r.translated(-display.topLeft()), m_band.data(), r.width()))
                    continue;
                const QImage band(reinterpret_cast<const uchar*>(m_band.data()), r.width(), r.height(),
                                  static_cast<qsizetype>(r.width()) * 4, QImage::Format_RGB32);
                painter.drawImage(r.topLeft(), band);
                drawn = true;
                continue;
            }
            QRectF source((r.x() - display.x()) * sx, (r.y() - display.y()) * sy, r.width() * sx, r.height() * sy);
            drawn |= m_buffer->draw(painter, QRectF(r), source, m_pictureSize, scaled);
        }
    }
    return drawn || !damaged.intersects(display);
}

QRect ViewerDisplay::windowRect(QRect remote, QRect display) const {
    if (m_pictureSize.isEmpty() || display.isEmpty() || remote.isEmpty())
        return {};
    const double sx = static_cast<double>(display.width()) / m_pictureSize.width();
    const double sy = static_cast<double>(display.height()) / m_pictureSize.height();
    QRectF area(display.x() + remote.x() * sx, display.y() + remote.y() * sy, remote.width() * sx,
                remote.height() * sy);
    return area.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace velmio
