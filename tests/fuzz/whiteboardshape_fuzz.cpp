// Feeds arbitrary bytes, as a whiteboard payload from a viewer, to the presenter's side: the
// shape is rebuilt, zoomed, moved and drawn into a small image, as the presenter would, and
// through the same steps at other capture scales. A shape that was accepted must write
// itself back to bytes that rebuild the same shape. Any crash, leak, hang, sanitizer report
// or abort is a finding.
#include "app/whiteboard/ShapeCanvas.h"
#include "app/whiteboard/ShapeFactory.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace velmio;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray bytesOf(GObject& shape) {
    Array<char> out;
    shape.serialize(out);
    return QByteArray(out.data, out.count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size > 1 << 20)
        return 0;
    // An exact copy, so that a read past the payload is caught.
    std::vector<char> payload(bytes, bytes + size);
    const char* data = payload.empty() ? nullptr : payload.data();
    const int length = static_cast<int>(payload.size());

    if (auto shape = ShapeFactory::fromPayload(data, length)) {
        QByteArray first = bytesOf(*shape);
        check(first.size() <= length);
        auto again = ShapeFactory::fromPayload(first.constData(), static_cast<int>(first.size()));
        check(again && bytesOf(*again) == first);
        shape->boundingRect(true);
        shape->boundingRect(false);
        shape->scale(0.37, 2.5, -3, 9);
        shape->translate(QPoint(-1920, 1080));
    }

    QImage image(48, 32, QImage::Format_ARGB32);
    for (int percent : {100, 1, 37, 0}) {
        image.fill(Qt::transparent);
        ShapeCanvas::apply(image, data, length, percent, percent == 37 ? QPoint(1920, -20) : QPoint());
    }
    return 0;
}
