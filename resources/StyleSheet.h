#pragma once
// The program's style sheet, served from the resource tree as ":/Jux.qtcss". It picks its
// rules through the dynamic property "class" of the widgets (see app/widgets/StyleClass.h).
// Plain functions; any thread (reading a resource needs no application object).

#include <QString>

namespace velmio {

inline constexpr char kStyleSheetPath[] = ":/Jux.qtcss";

// The style sheet's text; empty when the resource is missing (the program then runs in the
// platform's look).
QString applicationStyleSheet();

} // namespace velmio
