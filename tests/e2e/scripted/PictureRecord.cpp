#include "PictureRecord.h"

#include "ScriptImages.h"
#include "ScriptOutput.h"

#include "app/core/controller/Jux.h"

#include <QDir>

#include <cstring>

namespace velmio::scripted {

namespace {

bool samePicture(const VideoFrame& a, const VideoFrame& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data, b.pixels.data, sizeof(uint32_t) * static_cast<size_t>(a.width) * a.height) == 0;
}

} // namespace

PictureRecord::PictureRecord(Jux& jux, const QString& folder) : m_jux(jux), m_folder(folder) {
    QDir().mkpath(folder);
    m_jux.setViewerFrameObserver([this](const VideoFrame& picture) { onFrame(picture); });
}

PictureRecord::~PictureRecord() { m_jux.setViewerFrameObserver(nullptr); }

void PictureRecord::onFrame(const VideoFrame& picture) {
    if (picture.width <= 0 || picture.height <= 0 || samePicture(picture, m_last) || m_count.load() >= MaxPictures)
        return;
    m_last = picture;
    const int number = ++m_count;
    QMetaObject::invokeMethod(
        this, [this, picture, number] { write(picture, number); }, Qt::QueuedConnection);
}

void PictureRecord::write(const VideoFrame& picture, int number) {
    const QString file = m_folder + QStringLiteral("/picture-%1.png").arg(number);
    traceLine(imageOf(picture).save(file, "PNG") ? QStringLiteral("picture ") + file
                                                 : QStringLiteral("picture failed ") + file);
}

} // namespace velmio::scripted
