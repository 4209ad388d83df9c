#pragma once
// Writes a picture for anyone to look at into gallery/ of the build folder (GalleryFolder.h)
// as PNG, and fails the test when it is empty, one colour all over (nothing was drawn) or was
// not written. Header only: for test
// programs that link Qt Widgets and GoogleTest. GUI thread only.

#include "tests/support/GalleryFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmio::test {

// Whether every pixel of the image has one colour: what a look at a blank picture sees.
inline bool isUniform(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) != argb.pixel(0, 0))
                return false;
    return true;
}

// gallery/<name> of the build folder (the folder is created when missing).
inline void saveGalleryPicture(const QImage& image, const QString& name) {
    ASSERT_FALSE(image.isNull()) << qPrintable(name);
    EXPECT_FALSE(isUniform(image)) << qPrintable(name) << ": one colour all over";
    const QString path = QString::fromStdString(galleryFolder()) + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(path, "PNG")) << qPrintable(path);
    EXPECT_GT(QFileInfo(path).size(), 100) << qPrintable(path);
}

// The widget as it looks once the pending events (layouts, paints) are handled.
inline void saveGalleryPicture(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    saveGalleryPicture(widget->grab().toImage(), name);
}

} // namespace velmio::test
