#include "app/widgets/QCustomTextEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace velmio {

QCustomTextEdit::QCustomTextEdit(QWidget* parent)
    : QTextEdit(parent), menu_(new QMenu(this)), cut_(new QAction(this)), copy_(new QAction(this)),
      paste_(new QAction(this)), selectAll_(new QAction(this)) {
    cut_->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    copy_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paste_->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    selectAll_->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    menu_->addAction(cut_);
    menu_->addAction(copy_);
    menu_->addAction(paste_);
    menu_->addSeparator();
    menu_->addAction(selectAll_);
    retranslate();
    connect(cut_, &QAction::triggered, this, &QCustomTextEdit::onActionCut);
    connect(copy_, &QAction::triggered, this, &QCustomTextEdit::onActionCopy);
    connect(paste_, &QAction::triggered, this, &QCustomTextEdit::onActionPaste);
    connect(selectAll_, &QAction::triggered, this, &QCustomTextEdit::onActionSelectAll);
}

void QCustomTextEdit::retranslate() {
    cut_->setText(tr("Cut"));
    copy_->setText(tr("Copy"));
    paste_->setText(tr("Paste"));
    selectAll_->setText(tr("Select All"));
}

void QCustomTextEdit::onActionCut() {
    if (!isReadOnly())
        cut();
}

void QCustomTextEdit::onActionCopy() { copy(); }

void QCustomTextEdit::onActionPaste() { paste(); }

void QCustomTextEdit::onActionSelectAll() { selectAll(); }

void QCustomTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    const bool empty = toPlainText().isEmpty();
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    cut_->setEnabled(!empty && !isReadOnly());
    copy_->setEnabled(!empty);
    selectAll_->setEnabled(!empty);
    paste_->setEnabled(clipboardHasText && !isReadOnly());
    menu_->popup(event->globalPos());
    event->accept();
}

void QCustomTextEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTextEdit::changeEvent(event);
}

} // namespace velmio
