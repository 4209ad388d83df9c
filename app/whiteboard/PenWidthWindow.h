#pragma once
// PenWidthWindow: the tool bar's pen-width picker, a 31 x 155 popup of five rows of 31
// pixels offering 1, 6, 11, 16 and 21 pixels (row i: 5 i + 1). A click on a row, with any
// button, hands its width to the tool bar (HighlightToolbar::setPenWidth) and hides the
// popup; a click outside only hides it. The popup does not show the current width.
//
// GUI thread. Made without parent by the tool bar, which deletes it.

#include "app/whiteboard/PickerPopup.h"

namespace velmio {

class PenWidthWindow : public PickerPopup {
    Q_OBJECT
public:
    static constexpr int Row = 31;
    static constexpr int Rows = 5;

    explicit PenWidthWindow(HighlightToolbar* toolbar, QWidget* parent = nullptr);

    // The width a click at that height picks (0 outside the rows).
    static int widthAt(int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace velmio
