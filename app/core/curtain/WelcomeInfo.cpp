#include "app/core/curtain/WelcomeInfo.h"

#include "foundation/pixels/PixelOps.h"

#include <QFileInfo>
#include <QImage>

#include <ctime>

namespace velmio {

WelcomeInfo::WelcomeInfo(Clock clock, ImageLoader loader) : m_clock(std::move(clock)), m_loader(std::move(loader)) {
    if (!m_clock)
        m_clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
}

WelcomeInfo::~WelcomeInfo() = default;

bool WelcomeInfo::readImageFile(const QString& path, VideoFrame& out) {
    QImage image(path);
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    out.setPixels(reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height());
    return out.width == image.width() && out.height == image.height();
}

void WelcomeInfo::setImageLoader(ImageLoader loader) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loader = std::move(loader);
}

void WelcomeInfo::setImageFile(const QString& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_imageFile = path;
}

void WelcomeInfo::setShowSeconds(int seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_showSeconds = seconds;
}

void WelcomeInfo::start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = 1;
    m_endTime = 0;
    if (m_image || !m_loader || !QFileInfo(m_imageFile).isFile())
        return;
    auto image = std::make_unique<VideoFrame>();
    if (m_loader(m_imageFile, *image) && image->width > 0 && image->height > 0)
        m_image = std::move(image);
}

bool WelcomeInfo::isActive() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == 1;
}

bool WelcomeInfo::apply(VideoFrame& frame, bool viewersPresent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state != 1)
        return false;
    int64_t now = m_clock();
    if (viewersPresent && m_endTime == 0)
        m_endTime = now + m_showSeconds;
    if (viewersPresent && now >= m_endTime) {
        m_state = 0;
        m_endTime = 0;
        m_image.reset();
        return false;
    }
    if (!m_image || frame.width <= 0 || frame.height <= 0)
        return false;
    stampLocked(frame, now);
    return true;
}

void WelcomeInfo::stamp(VideoFrame& frame) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    stampLocked(frame, m_clock());
}

void WelcomeInfo::stampLocked(VideoFrame& frame, int64_t now) const {
    if (!m_image || frame.width <= 0 || frame.height <= 0 || frame.pixels.count < frame.width * frame.height)
        return;
    frame.fill(Background);
    // Centred, clipped to the frame: a picture larger than the frame loses its edges.
    int x = (frame.width - m_image->width) / 2;
    int y = (frame.height - m_image->height) / 2;
    blitPixels(frame.pixels.data, frame.width, frame.height, m_image->pixels.data, m_image->width, m_image->height, x,
               y, m_image->width, m_image->height, 0, 0);
    if (m_endTime == 0)
        return;
    int64_t remaining = m_endTime - now;
    if (remaining <= 0)
        return;
    int dots = remaining > MaxDots ? MaxDots : static_cast<int>(remaining);
    for (int i = 0; i < dots; ++i) {
        drawCircle(frame.pixels.data, frame.width, frame.height, 5 + 6 * i, 5, 3, Background, true);
        drawCircle(frame.pixels.data, frame.width, frame.height, 5 + 6 * i, 5, 2, DotColor, true);
    }
}

} // namespace velmio
