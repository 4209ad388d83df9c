#pragma once
// A test fixture that applies the program's style sheet to the whole application for the
// length of one test, as the program does at start-up. GUI thread only; header only, for test
// programs that link Qt Widgets, the resources and GoogleTest.

#include "resources/StyleSheet.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace velmio::test {

class StyledTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString sheet = applicationStyleSheet();
        ASSERT_FALSE(sheet.isEmpty());
        qApp->setStyleSheet(sheet);
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

} // namespace velmio::test
