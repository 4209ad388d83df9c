#pragma once
// FitText: the forms keep their fixed sizes; where a text (longer in some languages and
// fonts) would be cut off, its widget's font is made smaller until it fits, down to a
// lower limit (below that the text is cut as before).
// GUI thread only; nothing is thrown.

#include <QList>

class QAbstractButton;
class QLabel;

namespace velmio::FitText {

constexpr double MinPointSize = 6.5;

// A check box or radio button whose text must fit beside its indicator.
void fitButton(QAbstractButton* button);
// The buttons of one group: one font for all of them, the largest size at which every
// button that is not hidden fits (a group in mixed sizes looks broken).
void fitButtons(const QList<QAbstractButton*>& buttons);
// A word-wrapped label whose text must fit into its height.
void fitWrappedLabel(QLabel* label);

// The width a one-line label needs for its text (rich text as laid out), its indent included.
int textWidth(const QLabel* label);
// The width of a column of one-line labels: minimum, or the widest text when that is wider
// (a language whose words are longer widens the column instead of cutting them).
int columnWidth(const QList<QLabel*>& labels, int minimum);
// The height a word-wrapped label needs at its width: at least minimum.
int wrappedHeight(const QLabel* label, int minimum);

} // namespace velmio::FitText
