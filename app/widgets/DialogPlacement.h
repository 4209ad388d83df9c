#pragma once
// Where the dialogs stand: centred in the primary screen's work area and kept on top. Tests
// replace the work area with a rectangle of their own. User-interface thread only; nothing
// is thrown.

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace velmio {

class DialogPlacement {
public:
    // The primary screen's available area (or the test's).
    static QRect workArea();
    // null restores the primary screen's.
    static void setWorkAreaSource(std::function<QRect()> source);
    // Adds the stays-on-top hint and centres the widget in the work area in the directions
    // asked for.
    static void centerWidgetOnScreen(QWidget* widget, bool horizontally = true, bool vertically = true);
    // The width a dialog needs so that the window manager's title bar shows its whole title
    // beside the bar's icon and buttons (the title drawn bold, about the dialog's own font):
    // at least minimum.
    static int widthForTitle(const QWidget* dialog, const QString& title, int minimum);
    // What a title bar takes beside its text: the window icon, three buttons and margins.
    static constexpr int TitleBarExtras = 120;
};

} // namespace velmio
