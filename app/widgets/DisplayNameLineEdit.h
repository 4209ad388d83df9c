#pragma once
// The entry of the user's own display name: the program's line edit with a check.
// User-interface thread only; nothing is thrown.

#include "app/widgets/QCustomLineEdit.h"

namespace velmio {

class IPromptSink;

class DisplayNameLineEdit : public QCustomLineEdit {
    Q_OBJECT
public:
    explicit DisplayNameLineEdit(QWidget* parent = nullptr);

    // true when the name holds something besides white space; otherwise tells the user
    // "Please enter your name." through `prompts` (`parent` as the message's parent) and
    // returns false without waiting. A name of blanks is refused: it would reach the session
    // as an empty name once its surrounding blanks are removed.
    bool validate(IPromptSink& prompts, QWidget* parent) const;
};

} // namespace velmio
