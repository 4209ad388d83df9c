#include "app/widgets/SessionIdLineEdit.h"

#include "app/widgets/IPromptSink.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace velmio {

namespace {

bool beforeDash(int position) { return position == 3 || position == 7; }

} // namespace

SessionIdLineEdit::SessionIdLineEdit(QWidget* parent)
    : QCustomLineEdit(parent), idMenu_(new QMenu(this)), idCopy_(idMenu_->addAction(QString())),
      idPaste_(idMenu_->addAction(QString())) {
    retranslateIdMenu();
    connect(idCopy_, &QAction::triggered, this, &SessionIdLineEdit::onActionCopy);
    connect(idPaste_, &QAction::triggered, this, &SessionIdLineEdit::onActionPaste);
    connect(this, &QLineEdit::textEdited, this, &SessionIdLineEdit::onTextEdited);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (digitsOnly(now).isEmpty())
            freshEntry_ = true;
    });
    setMaxLength(kMaxLength);
}

QString SessionIdLineEdit::digitsOnly(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

void SessionIdLineEdit::formatSessionId(QString& text) {
    const QString digits = digitsOnly(text).left(kDigits);
    const int n = digits.size();
    QString shown = digits.left(3);
    if (n >= 3)
        shown += QLatin1Char('-');
    shown += digits.mid(3, 3);
    if (n >= 6)
        shown += QLatin1Char('-');
    shown += digits.mid(6, 3);
    text = shown;
}

void SessionIdLineEdit::setFormattedText(const QString& text) {
    QString shown = text;
    formatSessionId(shown);
    setText(shown);
}

bool SessionIdLineEdit::validate(IPromptSink& prompts, QWidget* parent) const {
    QString id = text();
    id.remove(QLatin1Char('-'));
    if (id.isEmpty()) {
        prompts.showInformation(parent, tr("Please enter a session ID."));
        return false;
    }
    if (id.size() < kDigits) {
        prompts.showInformation(parent, tr("Please enter a 9-digit session ID."));
        return false;
    }
    return true;
}

void SessionIdLineEdit::onActionCopy() { QGuiApplication::clipboard()->setText(text()); }

void SessionIdLineEdit::onActionPaste() {
    if (hasSelectedText())
        del();
    QString all = text();
    QString pasted = QGuiApplication::clipboard()->text();
    formatSessionId(pasted);
    const int position = std::min<int>(cursorPosition(), all.size());
    all.insert(position, pasted);
    setFormattedText(all);
    setCursorPosition(position + pasted.size());
}

void SessionIdLineEdit::onTextEdited(const QString& text) {
    QString shown = text;
    formatSessionId(shown);
    emit textChanged(shown);
}

void SessionIdLineEdit::typeDigit(QChar digit) {
    if (hasSelectedText())
        del();
    QString all = text();
    int position = cursorPosition();
    if (beforeDash(position))
        ++position;
    if (position >= all.size()) {
        all.append(digit);
        setFormattedText(all);
    } else {
        all.insert(position, digit);
        setFormattedText(all);
        setCursorPosition(position + 1);
    }
    if (cursorPosition() >= kMaxLength && freshEntry_)
        emit textEdited(text());
}

void SessionIdLineEdit::backspaceKey(int position) {
    const bool selected = hasSelectedText();
    const QString before = text();
    if (selected) {
        backspace();
    } else if (position > 0) {
        if (before.at(position - 1) == QLatin1Char('-'))
            backspace();
        backspace();
    }
    if (selected || position > 0) {
        position = cursorPosition();
        if (beforeDash(position))
            --position;
    }
    setFormattedText(text());
    setCursorPosition(position);
}

void SessionIdLineEdit::deleteKey(int position) {
    const QString before = text();
    if (hasSelectedText()) {
        del();
    } else if (position < before.size()) {
        if (before.at(position) == QLatin1Char('-'))
            del();
        del();
    }
    setFormattedText(text());
    const QString after = text();
    if (position == after.size() - 1 && after.at(position) == QLatin1Char('-'))
        ++position;
    setCursorPosition(position);
}

void SessionIdLineEdit::cutSelection() {
    if (!hasSelectedText())
        return;
    copy();
    deleteKey(selectionStart());
}

bool SessionIdLineEdit::standardEditKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Cut))
        cutSelection();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        onActionPaste();
    else
        return false;
    event->accept();
    return true;
}

void SessionIdLineEdit::keyPressEvent(QKeyEvent* event) {
    if (standardEditKey(event))
        return;
    const int key = event->key();
    const int position = cursorPosition();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(QLatin1Char(static_cast<char>('0' + (key - Qt::Key_0))));
        event->accept();
    } else if (key == Qt::Key_Backspace) {
        backspaceKey(position);
        event->accept();
    } else if (key == Qt::Key_Delete) {
        deleteKey(position);
        event->accept();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left ||
               key == Qt::Key_Right) {
        QLineEdit::keyPressEvent(event);
    } else {
        event->ignore();
    }
}

void SessionIdLineEdit::focusInEvent(QFocusEvent* event) {
    // Coming back from another window or a menu continues the same entry.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        freshEntry_ = digitsOnly(text()).isEmpty();
    QCustomLineEdit::focusInEvent(event);
}

void SessionIdLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    idCopy_->setEnabled(true);
    idPaste_->setEnabled(true);
    idMenu_->popup(event->globalPos());
    event->accept();
}

void SessionIdLineEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateIdMenu();
    QCustomLineEdit::changeEvent(event);
}

void SessionIdLineEdit::retranslateIdMenu() {
    // The entries of every line edit's own menu, in their words (and translations).
    idCopy_->setText(QCustomLineEdit::tr("Copy"));
    idPaste_->setText(QCustomLineEdit::tr("Paste"));
}

} // namespace velmio
