#pragma once
// ForeignText: text that another participant wrote (names, chat lines, file names, pushed
// web addresses), made fit to be shown. Bidirectional control characters (the embeddings,
// overrides and isolates, and the direction marks) let a writer reorder what a reader sees:
// "photo" + U+202E + "gnp.exe" reads as "photoexe.png". They are removed from texts, and
// written as their percent escapes in a web address, so that what a user reads is what the
// text is. Cuts never split a surrogate pair.
//
// Pure functions; any thread. Nothing is thrown.

#include <QString>
#include <QStringView>

namespace velmio {

class ForeignText {
public:
    // U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069.
    static bool isBidiControl(char16_t unit);
    static bool hasBidiControls(QStringView text);
    // The text without its bidirectional control characters.
    static QString withoutBidiControls(const QString& text);
    // A web address with each bidirectional control character written as the percent
    // escapes of its UTF-8 bytes ("%E2%80%AE"), which address the same resource.
    static QString addressWithVisibleControls(const QString& address);
    // At most maxUnits UTF-16 units of the text, one fewer when the cut would split a
    // surrogate pair. A text handed over (moved) is cut in place, without a copy.
    static QString cut(QString text, int maxUnits);
    // A name (or other foreign text) as it stands in the program's own text, in a list or a
    // menu: embedded in the direction of its own first strong letter (between U+202A LEFT-TO-
    // RIGHT or U+202B RIGHT-TO-LEFT EMBEDDING and U+202C POP DIRECTIONAL FORMATTING; left to
    // right when it has none), so that it reads in its own direction and its neutral signs
    // stay with it ("Cy." in an Arabic sentence keeps its full stop at its end). Controls of
    // its own are removed first; an empty text stays empty.
    static QString isolated(const QString& text);
    // withoutBidiControls, then cut. A text handed over without controls is kept as it is.
    static QString shown(QString text, int maxUnits);
    // The same of a part of a longer text: only what is kept is copied (unless the part
    // holds controls), however long the part.
    static QString shown(QStringView text, int maxUnits);
};

} // namespace velmio
