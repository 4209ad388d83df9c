#pragma once
// The list of pictures the generator draws: resource path (under ":/"), size in logical
// pixels and the drawing. Every picture is drawn twice, at its size and at twice its size
// (the "@2x" file beside it). Used by the generator's main only; single-threaded.

#include "Sketch.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace velmio::imagegen {

struct ImageEntry {
    QString path;                        // "images/panels/chat.png"
    QSize size;                          // logical pixels
    std::function<void(QPainter&)> draw; // draws in logical pixels on a transparent picture
    bool mayBeEmpty = false;             // a wholly transparent picture is intended
};

class ImageCatalogue {
public:
    void add(const QString& path, QSize size, std::function<void(QPainter&)> draw, bool mayBeEmpty = false);
    // A square picture of `side` pixels whose whole area is one 24-unit design grid.
    void addGlyph(const QString& path, int side, std::function<void(Sketch&)> glyph);
    // The same inside the box `inner` of a picture of the given size.
    void addGlyphIn(const QString& path, QSize size, const QRectF& inner, std::function<void(Sketch&)> glyph);

    const std::vector<ImageEntry>& images() const { return images_; }

private:
    std::vector<ImageEntry> images_;
};

// The families of pictures, one source file each.
void addPanelImages(ImageCatalogue& catalogue);
void addDecorationImages(ImageCatalogue& catalogue);
void addMoodImages(ImageCatalogue& catalogue);
void addSessionImages(ImageCatalogue& catalogue);
void addWhiteboardImages(ImageCatalogue& catalogue);
void addArtImages(ImageCatalogue& catalogue);
void addViewerImages(ImageCatalogue& catalogue);

} // namespace velmio::imagegen
