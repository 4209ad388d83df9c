#pragma once
// ForeignText: text that another participant wrote (names, chat lines, file names, pushed
// web addresses), made fit to be shown. Bidirectional control characters (the embeddings,
// overrides and isolates, and the direction marks) let a writer reorder what a reader sees:
// "photo" + U+202E + "gnp.exe" reads as "photoexe.png". They are removed from texts, and
// written as their percent escapes in a web address, so that what a user reads is what the
// text is. Cuts never split a surrogate pair.
//
// Pure functions, any thread, except that embedded(text) reads the interface's direction.
// Nothing is thrown.

#include <QString>
#include <QStringView>
#include <QtCore/qnamespace.h>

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
    // stay with it ("Cy." in an Arabic sentence keeps its full stop at its end); and between
    // two marks of the sentence's direction (U+200E LEFT-TO-RIGHT MARK, U+200F RIGHT-TO-LEFT
    // MARK), so that the sentence keeps its own: a sentence takes the direction of its first
    // strong letter, and an Arabic name at the start of an English one would turn the whole
    // line to the right ("wants to transfer 3 files to your computer. سارا"). Controls of
    // its own are removed first; an empty text stays empty.
    //
    // An embedding, not an isolate (U+2066-U+2069): the common interface fonts lack the
    // isolates, and a line holding one takes the taller fallback font's line height.
    //
    // A participant's name in the panels is shown through PanelParticipant::shownName, which
    // applies this; a name put into a sentence for a token goes through inSentence.
    //
    // Without a sentence direction the interface's is taken: the application's layout
    // direction where it is a GUI application, else the one the installed translation gives
    // ("RTL" for "QT_LAYOUT_DIRECTION"). Read on the caller's thread; the user interface's.
    static QString embedded(const QString& text);
    static QString embedded(const QString& text, Qt::LayoutDirection sentence);
    // The interface's direction as embedded(text) takes it.
    static Qt::LayoutDirection interfaceDirection();
    // The direction of a text's first strong letter; `none` when it has none.
    static Qt::LayoutDirection ownDirection(QStringView text, Qt::LayoutDirection none);
    // The direction a reader's layout gives a sentence of the program's own: that of its
    // first strong letter outside its tokens ("<viewer_name>", lower-case letters, digits and
    // underscores between angle brackets); the interface's when it has none. A window title
    // that starts with the product's Latin name reads left to right in every language.
    static Qt::LayoutDirection sentenceDirection(QStringView sentence);
    // The one way a name, a session ID or any other text that is not the sentence's own is put
    // into a sentence of the program's: every `token` replaced by embedded(text, direction of
    // the sentence). A name reads in its own direction and leaves the sentence's alone; a
    // text without letters (the ID "123-456-789") reads left to right, so that the digits of
    // an ID after Arabic letters are not taken for Arabic numbers whose groups are laid out
    // from the right ("789-456-123"). In a left-to-right sentence such a text reads so
    // already and stands bare (without its controls). The sentence's direction is taken
    // before anything is put in.
    static QString inSentence(QString sentence, QStringView token, const QString& text);
    // withoutBidiControls, then cut. A text handed over without controls is kept as it is.
    static QString shown(QString text, int maxUnits);
    // The same of a part of a longer text: only what is kept is copied (unless the part
    // holds controls), however long the part.
    static QString shown(QStringView text, int maxUnits);
};

} // namespace velmio
