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

namespace velmio {

class ForeignText {
public:
    // U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069.
    static bool isBidiControl(char16_t unit);
    static bool hasBidiControls(const QString& text);
    // The text without its bidirectional control characters.
    static QString withoutBidiControls(const QString& text);
    // A web address with each bidirectional control character written as the percent
    // escapes of its UTF-8 bytes ("%E2%80%AE"), which address the same resource.
    static QString addressWithVisibleControls(const QString& address);
    // At most maxUnits UTF-16 units of the text, one fewer when the cut would split a
    // surrogate pair.
    static QString cut(const QString& text, int maxUnits);
    // withoutBidiControls, then cut.
    static QString shown(const QString& text, int maxUnits) { return cut(withoutBidiControls(text), maxUnits); }
};

} // namespace velmio
