// velmio-imagegen: draws the program's pictures and writes them, with their @2x versions and
// a resource list for rcc, into the folder given as the only argument:
//   <out>/images/...png, <out>/images.qrc
// Runs at build time. Files whose bytes did not change are not rewritten. Exit status 1 on
// any failure (a picture that cannot be written, a picture left empty by mistake).

#include "ImageCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <set>

using namespace velmio::imagegen;

namespace {

bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

QImage render(const ImageEntry& entry, int ratio) {
    QImage image(entry.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        Sketch::setDeviceRatio(ratio);
        entry.draw(p);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool anyVisible(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

QString atTwo(const QString& path) {
    QString result = path;
    result.insert(result.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmio-imagegen <output folder>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);

    ImageCatalogue catalogue;
    addPanelImages(catalogue);
    addDecorationImages(catalogue);
    addMoodImages(catalogue);
    addSessionImages(catalogue);
    addWhiteboardImages(catalogue);
    addArtImages(catalogue);
    addViewerImages(catalogue);

    std::set<QString> seen;
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const ImageEntry& entry : catalogue.images()) {
        if (!seen.insert(entry.path).second) {
            std::fprintf(stderr, "velmio-imagegen: %s is drawn twice\n", qPrintable(entry.path));
            return 1;
        }
        for (int ratio : {1, 2}) {
            QImage image = render(entry, ratio);
            if (!entry.mayBeEmpty && !anyVisible(image)) {
                std::fprintf(stderr, "velmio-imagegen: %s came out empty\n", qPrintable(entry.path));
                return 1;
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            const QString path = ratio == 1 ? entry.path : atTwo(entry.path);
            if (!image.save(&buffer, "PNG") || !writeIfChanged(outDir + QLatin1Char('/') + path, bytes)) {
                std::fprintf(stderr, "velmio-imagegen: cannot write %s\n", qPrintable(path));
                return 1;
            }
            list << "  <file>" << path << "</file>\n";
        }
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();
    if (!writeIfChanged(outDir + QLatin1String("/images.qrc"), qrc.toUtf8())) {
        std::fprintf(stderr, "velmio-imagegen: cannot write images.qrc\n");
        return 1;
    }
    return 0;
}
