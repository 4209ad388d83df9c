#pragma once
// Helpers of the widget tests: a prompt sink that records, pixel searches; the style-sheet
// fixture comes from tests/support.

#include "app/widgets/IPromptSink.h"
#include "resources/StyleSheet.h"
#include "tests/support/StyledTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velmio::test {

class RecordingPrompts : public IPromptSink {
public:
    void showInformation(QWidget* parent, const QString& text) override {
        parents.append(parent);
        texts.append(text);
    }
    QList<QWidget*> parents;
    QStringList texts;
};

inline int countPixels(const QImage& image, QRgb colour, const QRect& area = QRect()) {
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == colour)
                ++n;
    return n;
}

} // namespace velmio::test
