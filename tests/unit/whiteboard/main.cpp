// The whiteboard tests draw with QPainter and later drive widgets: a QApplication is made
// here before the tests run, on the offscreen platform unless one is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/GalleryLanguage.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmio::test::GalleryLanguage language; // the gallery in another language, when asked
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
