#pragma once
// ApplicationSelectionSlot: how the become-presenter dialog borrows the application-selection
// widget of the main window while it is open. The owner (the program) supplies the three
// operations; an empty slot means there is nothing to show and the button does nothing.
//
//   lend(container)  reparents the widget into container with its title bar hidden above
//                    the container's top edge, and returns it (null: none). The widget's
//                    height is its expanded height, title included.
//   titleHeight()    the height of that title bar (the collapsed widget).
//   giveBack()       the dialog is finished: the owner takes the widget back.
//
// The widget may call BecomePresenterRequestDialog::adjustHeight when its own height changes.
// User-interface thread only.

#include <functional>

class QWidget;

namespace velmio {

struct ApplicationSelectionSlot {
    std::function<QWidget*(QWidget* container)> lend;
    std::function<int()> titleHeight;
    std::function<void()> giveBack;

    explicit operator bool() const { return static_cast<bool>(lend); }
};

} // namespace velmio
