#include "app/widgets/QCustomLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace velmio {

QCustomLineEdit::QCustomLineEdit(QWidget* parent)
    : QLineEdit(parent), menu_(new QMenu(this)), cut_(new QAction(this)), copy_(new QAction(this)),
      paste_(new QAction(this)) {
    cut_->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    copy_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paste_->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    menu_->addAction(cut_);
    menu_->addAction(copy_);
    menu_->addAction(paste_);
    retranslate();
    connect(cut_, &QAction::triggered, this, &QCustomLineEdit::onActionCut);
    connect(copy_, &QAction::triggered, this, &QCustomLineEdit::onActionCopy);
    connect(paste_, &QAction::triggered, this, &QCustomLineEdit::onActionPaste);
}

void QCustomLineEdit::onActionCut() {
    if (!isReadOnly())
        cut();
}

void QCustomLineEdit::onActionCopy() { copy(); }

void QCustomLineEdit::onActionPaste() { paste(); }

void QCustomLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const bool empty = text().isEmpty();
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    cut_->setEnabled(!empty && !isReadOnly());
    copy_->setEnabled(!empty);
    paste_->setEnabled(clipboardHasText && !isReadOnly());
    menu_->popup(event->globalPos());
    event->accept();
}

void QCustomLineEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

void QCustomLineEdit::retranslate() {
    cut_->setText(tr("Cut"));
    copy_->setText(tr("Copy"));
    paste_->setText(tr("Paste"));
}

} // namespace velmio
