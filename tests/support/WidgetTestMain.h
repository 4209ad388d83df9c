#pragma once
// The main of a test program whose tests need a QApplication: the application is made
// before the tests run, on the offscreen platform unless one is chosen, with the gallery's
// pictures in another language when the environment asks for one (GalleryLanguage).
// Include it only in the program's main.cpp.

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/GalleryLanguage.h"

namespace velmio::test {

inline int runWidgetTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GalleryLanguage language;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace velmio::test
