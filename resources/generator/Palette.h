#pragma once
// The one palette and the one stroke weight of the program's pictures. The image generator
// draws with these values and the style sheet (resources/Jux.qtcss) repeats them as hex
// codes; tests read them from here. Header only, constants only.

#include <QColor>

namespace velmio::palette {

// Outlines and glyph strokes.
inline constexpr QRgb kInk = 0xff2b4860;
// Borders, the balloon outline, quiet glyphs.
inline constexpr QRgb kFrame = 0xff6e8fae;
// Checked buttons, highlights, the program's mark.
inline constexpr QRgb kAccent = 0xff1e78d2;
// Soft tint of the accent: title bars, hover, fills behind glyphs.
inline constexpr QRgb kAccentSoft = 0xffd5e5f6;
// Background of the control bar and other strips.
inline constexpr QRgb kMist = 0xffedf2f7;
// Divider lines.
inline constexpr QRgb kLine = 0xffc5d3e0;
// Glyphs drawn on the accent, paper of cards.
inline constexpr QRgb kPaper = 0xffffffff;
// Inactive and absent states.
inline constexpr QRgb kMuted = 0xff8d9dac;
// Signal colours: agreed or running, waiting, stopped or recording.
inline constexpr QRgb kGreen = 0xff2e9d5b;
inline constexpr QRgb kAmber = 0xffe59a2f;
inline constexpr QRgb kRed = 0xffd64541;

// Every outline is this wide, in logical pixels (twice as wide in the @2x pictures).
inline constexpr double kStroke = 2.0;

inline QColor color(QRgb rgb) { return QColor::fromRgba(rgb); }

} // namespace velmio::palette
