#include "app/whiteboard/PickerPopup.h"

namespace velmio {

PickerPopup::PickerPopup(HighlightToolbar* toolbar, QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_toolbar(toolbar) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void PickerPopup::changeEvent(QEvent* event) {
    if (isVisible() && !isActiveWindow())
        hide();
    QFrame::changeEvent(event);
}

} // namespace velmio
