#pragma once
// The style-sheet class of a widget: the dynamic property "class", a list of words separated
// by blanks ("chat toolbutton", "closebutton balloon") that the style sheet matches with
// class selectors (".chat.toolbutton").
//
// Set the class before the widget is first polished, that is before it is first shown or
// asked for its size hint: the style sheet picks a widget's rules when it polishes the
// widget and keeps them, so a class given afterwards is not seen until the widget is
// polished again. setStyleClass does that re-polish itself when the widget already is
// polished, which costs a full restyle of the widget; constructors should set the class
// right after creating the widget.
//
// User-interface thread only; nothing is thrown.

class QString;
class QWidget;

namespace velmio {

inline constexpr char kStyleClassProperty[] = "class";

void setStyleClass(QWidget* widget, const QString& classes);
QString styleClass(const QWidget* widget);

} // namespace velmio
