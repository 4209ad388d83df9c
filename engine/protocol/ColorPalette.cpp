#include "engine/protocol/ColorPalette.h"

#include <array>

namespace velmio {

namespace {

constexpr const char* kNames[ColorPalette::Count] = {
    "blue",     "red",       "green",     "violet",     "orange",     "brown",       "yellow",
    "cyan",     "lightblue", "tomato",    "lightgreen", "orchid",     "lightyellow", "lightcyan",
    "darkblue", "darkred",   "darkgreen", "darkviolet", "darkorange", "goldenrod",   "darkcyan",
};

const std::array<QColor, ColorPalette::Count>& table() {
    static const std::array<QColor, ColorPalette::Count> colours = [] {
        std::array<QColor, ColorPalette::Count> built;
        for (int i = 0; i < ColorPalette::Count; ++i)
            built[static_cast<size_t>(i)] = QColor::fromString(QLatin1StringView(kNames[i]));
        return built;
    }();
    return colours;
}

} // namespace

QColor ColorPalette::color(int index) {
    if (index < 0 || index >= Count)
        return QColor();
    return table()[static_cast<size_t>(index)];
}

const char* ColorPalette::name(int index) { return index >= 0 && index < Count ? kNames[index] : nullptr; }

} // namespace velmio
