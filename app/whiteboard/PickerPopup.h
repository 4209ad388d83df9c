#pragma once
// PickerPopup: what the tool bar's two small pickers share: a frameless popup with a
// translucent background that keeps a pointer to its tool bar, and hides whenever a change
// event finds it no longer the active window (a click on another window, lost activation).
//
// GUI thread. Made without parent by the tool bar, which deletes it.

#include <QFrame>

namespace velmio {

class HighlightToolbar;

class PickerPopup : public QFrame {
    Q_OBJECT
public:
    PickerPopup(HighlightToolbar* toolbar, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

    HighlightToolbar* m_toolbar;
};

} // namespace velmio
