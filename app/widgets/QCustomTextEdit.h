#pragma once
// The program's text edit: a QTextEdit whose right-click menu (Cut, Copy, Paste, Select All)
// is the program's own and is translated with the rest of the interface.
//
// Menu: Cut, Copy and Select All are disabled on an empty document, Paste when the
// clipboard holds no text, Cut and Paste on a read-only edit. The menu pops up without
// blocking. Cut moves only the selected text to the clipboard.
//
// User-interface thread only. The menu and the actions are children of the edit. Nothing
// is thrown.

#include <QTextEdit>

class QAction;
class QMenu;

namespace velmio {

class QCustomTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit QCustomTextEdit(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return menu_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }
    QAction* selectAllAction() const { return selectAll_; }

    // Sets the four action texts again in the current language.
    void retranslate();

public slots:
    void onActionCut();
    void onActionCopy();
    void onActionPaste();
    void onActionSelectAll();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMenu* menu_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* selectAll_;
};

} // namespace velmio
