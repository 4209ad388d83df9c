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
// A column of one-line labels (a form's field names) made as wide as its widest text, at
// least minimum (a language whose words are longer widens the column instead of cutting
// them): every label takes that width and keeps its height. Returns the width; the
// widgets beside the column move by what it gained over minimum.
int fitColumn(const QList<QLabel*>& labels, int minimum);
// The height a word-wrapped label needs at its width: at least minimum.
int wrappedHeight(const QLabel* label, int minimum);
// The width a word-wrapped label needs for its widest piece that no line may break (a long
// name, a long word), its indent included; plain text.
int unbreakableWidth(const QLabel* label);

} // namespace velmio::FitText
