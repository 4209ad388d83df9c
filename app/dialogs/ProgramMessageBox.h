#pragma once
// ProgramMessageBox: the program's own message boxes. They show the program's information or
// warning sign (drawn by the picture generator in the one palette and stroke weight) and
// buttons with their texts alone, also where the desktop's style would put its own pictures
// on dialog buttons (X11 desktops without a desktop environment do). The box is not shown
// and not deleted on close; the caller (or the parent given) owns it.
//
// User-interface thread only; nothing is thrown.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace velmio {

class ProgramMessageBox {
public:
    enum class Sign { Information, Warning };

    static QMessageBox* create(Sign sign, const QString& title, const QString& text,
                               QMessageBox::StandardButtons buttons, QWidget* parent = nullptr);
    // The resource path of a sign's picture.
    static QString signPath(Sign sign);
};

} // namespace velmio
