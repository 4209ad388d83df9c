#include "ImageCatalogue.h"

namespace velmio::imagegen {

void ImageCatalogue::add(const QString& path, QSize size, std::function<void(QPainter&)> draw, bool mayBeEmpty) {
    images_.push_back(ImageEntry{path, size, std::move(draw), mayBeEmpty});
}

void ImageCatalogue::addGlyph(const QString& path, int side, std::function<void(Sketch&)> glyph) {
    addGlyphIn(path, QSize(side, side), QRectF(0, 0, side, side), std::move(glyph));
}

void ImageCatalogue::addGlyphIn(const QString& path, QSize size, const QRectF& inner,
                                std::function<void(Sketch&)> glyph) {
    add(path, size, [inner, glyph](QPainter& p) {
        Sketch s(p, inner);
        glyph(s);
    });
}

} // namespace velmio::imagegen
