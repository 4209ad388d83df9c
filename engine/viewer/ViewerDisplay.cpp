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
    buffer.copyTo(m_picture);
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

void ViewerDisplay::clientResized(QSize client) {
    m_stretchedSize = ViewerGeometry::stretchedSize(pictureSize(), client);
    if (m_stretched)
        updateStretchedImage();
}

void ViewerDisplay::updateStretchedImage() {
    if (m_stretchedSize.isEmpty()) {
        m_stretchedImage = QImage();
        return;
    }
    if (m_picture.isNull()) {
        m_stretchedImage = QImage(m_stretchedSize, QImage::Format_RGB32);
        m_stretchedImage.fill(QColor::fromRgba(kBackground));
        return;
    }
    m_stretchedImage = m_picture.scaled(m_stretchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool ViewerDisplay::scrollWheel(int delta) {
    if (m_stretched || !m_vBar->isVisible())
        return false;
    m_vBar->setValue(m_vBar->value() - delta / 8);
    return true;
}

bool ViewerDisplay::paint(QPainter& painter, QRect display) {
    if (m_picture.isNull() || display.isEmpty())
        return false;
    if (m_stretched) {
        if (m_stretchedImage.size() != display.size()) {
            m_stretchedSize = display.size();
            updateStretchedImage();
        }
        painter.drawImage(display.topLeft(), m_stretchedImage);
    } else {
        painter.drawImage(display.topLeft(), m_picture);
    }
    return true;
}

} // namespace velmio
