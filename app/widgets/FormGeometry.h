#pragma once
// Fixed positions of the controls of a form without a layout, following the reading
// direction. A form gives each position as for a language written from left to right; while
// the control's parent is laid out from right to left, the control stands mirrored in it
// (x becomes the parent's width - x - the control's width), so that fields, buttons and
// their labels change sides together, as a layout would place them. The horizontal start
// given is kept with the control, and the control is placed again whenever its parent
// changes its width or its layout direction (a change of language) and whenever the control
// itself changes its size: its start in the reading direction stays where the form put it.
// A form reads its positions back with formGeometry, never with the control's x(), which is
// where the control stands on the screen.
//
// Vertical positions and sizes are the control's own: a direct resize, setFixedHeight or
// vertical move keeps working. Only a new horizontal position must come through these
// functions.
//
// A label's text follows the reading direction of its own letters, wherever its label
// stands: a number, an address or a name in Latin letters keeps to the left of its label in
// a form laid out from right to left, away from the caption beside it. setFormAlignment
// gives such a label an alignment as for left to right that changes sides with the label's
// layout direction, whatever its text.
//
// User-interface thread only; nothing is thrown. A control without a parent, or a window,
// is placed as given.

#include <QRect>
#include <Qt>

class QLabel;
class QWidget;

namespace velmio {

void setFormGeometry(QWidget* control, const QRect& geometry);
inline void setFormGeometry(QWidget* control, int x, int y, int width, int height) {
    setFormGeometry(control, QRect(x, y, width, height));
}
// The position changes, the size stays.
void moveInForm(QWidget* control, int x, int y);
// The size changes; the start of the control in the reading direction stays where it is.
void resizeInForm(QWidget* control, int width, int height);
// The geometry as for left to right; the control's geometry when it was never placed
// through these functions.
QRect formGeometry(const QWidget* control);
// The label's text stands where alignment (as for left to right) puts it, mirrored while the
// label is laid out from right to left.
void setFormAlignment(QLabel* label, Qt::Alignment alignment);
// Where a rectangle given left to right stands in the widget as it is laid out now.
QRect mirroredInForm(const QWidget* form, const QRect& geometry);

} // namespace velmio
