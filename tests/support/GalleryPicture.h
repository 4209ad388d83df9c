#pragma once
// Writes a picture for anyone to look at into gallery/ of the build folder (GalleryFolder.h)
// as PNG, and fails the test when it is empty or was not written. Header only: for test
// programs that link Qt Widgets and GoogleTest. GUI thread only.

#include "tests/support/GalleryFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmio::test {

// gallery/<name> of the build folder (the folder is created when missing).
inline void saveGalleryPicture(const QImage& image, const QString& name) {
    ASSERT_FALSE(image.isNull()) << qPrintable(name);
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
