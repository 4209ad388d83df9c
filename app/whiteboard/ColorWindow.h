#pragma once
// ColorWindow: the tool bar's colour picker, a 96 x 96 popup of 6 x 6 cells of 16 x 16
// pixels. A left click on a cell hands its colour to the tool bar (HighlightToolbar::setColor)
// and hides the popup; cell (0, 0) stands for the transparent colour (the eraser) and is
// drawn hatched. Any other click only hides it.
//
// GUI thread. Made without parent by the tool bar, which deletes it.

#include "app/whiteboard/PickerPopup.h"

#include <QColor>
#include <QRgb>

#include <array>

namespace velmio {

class ColorWindow : public PickerPopup {
    Q_OBJECT
public:
    static constexpr int Cell = 16;
    static constexpr int Cells = 6;

    explicit ColorWindow(HighlightToolbar* toolbar, QWidget* parent = nullptr);

    // The colour a left click at that point of the popup picks (invalid outside it).
    static QColor colorAt(QPoint position);
    // The table, row by row (row r, column c at 6 r + c); entry 0 is only the hatched cell's
    // colour.
    static const std::array<QRgb, Cells * Cells>& table();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace velmio
