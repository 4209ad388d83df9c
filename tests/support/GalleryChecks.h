#pragma once
// A gallery picture of a widget of the program, with what a look at it would catch asserted
// before it is written: besides a blank picture (saveGalleryPicture), a text that its label,
// button, check box, combo box or group title cuts (TextFit.h). Header only; for test
// programs that link the core. GUI thread only.

#include "tests/support/GalleryPicture.h"
#include "tests/support/TextFit.h"

namespace velmio::test {

// picture: the widget as the test took it (its grab, or drawn over a background).
inline void saveCheckedPicture(const QWidget* widget, const QImage& picture, const QString& name) {
    const QStringList cut = cutTexts(widget);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(name) << ": " << qPrintable(cut.join(QLatin1String("; ")));
    saveGalleryPicture(picture, name);
}

// The widget as it looks once the pending events (layouts, paints) are handled.
inline void saveCheckedPicture(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    saveCheckedPicture(widget, widget->grab().toImage(), name);
}

} // namespace velmio::test
