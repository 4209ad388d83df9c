#include "app/core/listeners/PresenterFrameFilter.h"

#include "app/core/curtain/ICurtain.h"
#include "app/core/curtain/WelcomeInfo.h"
#include "app/core/listeners/IListenerHost.h"
#include "foundation/pixels/PixelOps.h"
#include "session/driver/SessionCommunicator.h"

#include <QPainter>

namespace velmio {

void PresenterFrameFilter::reduceColours(VideoFrame& frame, int quality) {
    uint32_t* pixels = frame.pixels.data;
    if (!pixels || frame.width <= 0 || frame.height <= 0)
        return;
    switch (quality) {
    case 0:
        toGray16(pixels, frame.width, frame.height);
        break;
    case 1:
        reduceColorDepth3(pixels, frame.width, frame.height);
        break;
    case 2:
        reduceColorDepth4(pixels, frame.width, frame.height);
        break;
    case 3:
        reduceColorDepth5(pixels, frame.width, frame.height);
        break;
    default:
        break;
    }
}

void PresenterFrameFilter::blendWhiteboard(VideoFrame& frame) {
    // Taken once per frame, also when it is not blended: the whiteboard publishes its next
    // change when the capture has taken this one.
    QImage layer = m_host.whiteboardImage();
    if (layer.isNull() || !m_host.isInputDesktopOurs() || m_host.whiteboardInGrab())
        return;
    QImage target(reinterpret_cast<uchar*>(frame.pixels.data), frame.width, frame.height, frame.width * 4,
                  QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setOpacity(WhiteboardOpacity);
    painter.drawImage(QRect(0, 0, frame.width, frame.height), layer, m_host.whiteboardSource());
}

void PresenterFrameFilter::filter(VideoFrame& frame, Array<Rect>& rectangles) {
    rectangles.setCount(0);
    if (frame.width <= 0 || frame.height <= 0 || !frame.pixels.data)
        return;

    bool presenting = SessionCommunicator::isInSession(m_host.sessionState()) && m_host.isPresenter();
    if (presenting && m_host.welcome().isActive()) {
        m_host.welcome().apply(frame, m_host.participantCount() > 1);
        rectangles.add(fullFrame(frame));
    } else {
        m_host.curtain().applyCurtain(frame, rectangles);
    }

    blendWhiteboard(frame);

    const int quality = m_host.pictureQuality();
    reduceColours(frame, quality);
    if (quality != m_lastQuality) {
        rectangles.setCount(0);
        rectangles.add(fullFrame(frame));
        m_lastQuality = quality;
    }

    m_host.curtain().previewFrame(frame);
}

} // namespace velmio
