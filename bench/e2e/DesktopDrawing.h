#pragma once
// DesktopDrawing: what the desktop-like scenes of SceneWindow draw with: words from a fixed
// sequence, lines of them filling a rectangle, a window with its title bar and buttons, and
// a whole workspace of windows (an editor and a file list, or a mail client) with icons down
// the left edge and a task bar. Deterministic: the same arguments draw the same pixels.
// GUI thread (QPainter on images and widgets).

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

namespace velmio::bench::desktop {

// The n-th word of the fixed sequence (any n).
const char* word(uint32_t n);
// The next value of a small linear congruential sequence (seed updated).
uint32_t nextRandom(uint32_t& seed);
// Lines of words from the sequence that seed starts, one every lineHeight pixels within r.
void paragraph(QPainter& p, const QRect& r, uint32_t seed, int lineHeight);
// A window frame: grey border, a light title bar 26 pixels high with its title and three
// buttons, and the client area in the given colour.
void titledWindow(QPainter& p, const QRect& r, const QString& title, const QColor& client);
// Workspace 0 (an editor with pages of text, a file list) or 1 (a mail client), with icons
// and the task bar, filling size.
QImage workspace(QSize size, int index);

} // namespace velmio::bench::desktop
