#pragma once
// The session-ID entry: accepts digits only and shows them as ddd-ddd-ddd while they are
// typed, pasted or deleted (three digits show "123-", six "123-456-", more than nine are
// dropped). At most 11 characters.
//
// Keys: digits go in at the cursor (right after a dash when the cursor stands just before
// one); Backspace and Delete remove a digit together with the dash next to it; Tab, Home,
// End, Left and Right move (and select, with Shift) as usual; Select All, Cut, Copy and Paste
// (Ctrl+A, Ctrl+X, Ctrl+C, Ctrl+V and their other platform keys) act on the entry, Cut and
// Paste through the formatting; every other key is ignored and passes on to the parent
// (Enter reaches the form).
//
// When a typed digit brings the cursor to the eleventh position, textEdited is emitted with
// the full text (the form moves on to its next field), but only for an ID entered afresh:
// the field was empty when it got the focus, or has been emptied since. Digits typed into
// what an earlier entry left there only complete the field: a user who types a whole ID
// over a part of an old one would otherwise see the focus leave mid-ID and the rest of it
// land in the next field.
//
// The right-click menu is this entry's own: Copy (the whole ID with its dashes) and Paste.
//
// User-interface thread only. Menus and actions are children of the entry. Nothing is thrown.

#include "app/widgets/QCustomLineEdit.h"

class QMenu;
class QAction;

namespace velmio {

class IPromptSink;

class SessionIdLineEdit : public QCustomLineEdit {
    Q_OBJECT
public:
    static constexpr int kDigits = 9;
    static constexpr int kMaxLength = 11;

    explicit SessionIdLineEdit(QWidget* parent = nullptr);

    // The digits '0'..'9' of `text`, in order.
    static QString digitsOnly(const QString& text);
    // Rewrites `text` in place into the shown form of its first nine digits.
    static void formatSessionId(QString& text);
    // Formats `text` and makes it the entry's text.
    void setFormattedText(const QString& text);
    // The session ID to hand on: the digits of the entry, without dashes.
    QString sessionId() const { return digitsOnly(text()); }

    // true when the entry holds at least nine characters besides dashes; otherwise tells the
    // user through `prompts` ("Please enter a session ID." or "Please enter a 9-digit session
    // ID.", `parent` as the message's parent) and returns false without waiting.
    bool validate(IPromptSink& prompts, QWidget* parent) const;

    QMenu* idMenu() const { return idMenu_; }
    QAction* idCopyAction() const { return idCopy_; }
    QAction* idPasteAction() const { return idPaste_; }

public slots:
    // Copies the whole text, dashes included.
    void onActionCopy();
    // Inserts the clipboard's digits at the cursor (replacing a selection) and formats.
    void onActionPaste();
    void onTextEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateIdMenu();
    void typeDigit(QChar digit);
    void backspaceKey(int position);
    void deleteKey(int position);
    void cutSelection();
    bool standardEditKey(QKeyEvent* event);

    QMenu* idMenu_;
    QAction* idCopy_;
    QAction* idPaste_;
    // The digits in the field were all entered since it last got the focus empty (or was
    // emptied): a full ID then moves the focus on.
    bool freshEntry_ = true;
};

} // namespace velmio
