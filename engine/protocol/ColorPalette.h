#pragma once
// ColorPalette: the 21 participant colours, handed out in this order: "blue", "red",
// "green", "violet", "orange", "brown", "yellow", "cyan", "lightblue", "tomato",
// "lightgreen", "orchid", "lightyellow", "lightcyan", "darkblue", "darkred", "darkgreen",
// "darkviolet", "darkorange", "goldenrod", "darkcyan" (Qt's named colours).
//
// Built once on first use; read-only afterwards, so any thread may read it.

#include <QColor>

namespace velmio {

class ColorPalette {
public:
    static constexpr int Count = 21;

    // index in [0, Count); anything else gives an invalid colour / null name.
    static QColor color(int index);
    static const char* name(int index);
};

} // namespace velmio
