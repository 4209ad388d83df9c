#pragma once
// The program's line edit: a QLineEdit whose right-click menu (Cut, Copy, Paste) is the
// program's own and is translated with the rest of the interface. Base of the session-ID and
// display-name entries.
//
// Menu: Cut and Copy are disabled on an empty field, Paste when the clipboard holds no text,
// Cut and Paste on a read-only field. The menu pops up without blocking; its actions act
// when chosen. Cut moves only the selected text to the clipboard (in password mode nothing
// is copied, as QLineEdit does).
//
// User-interface thread only. The menu and the actions are children of the line edit.
// Nothing is thrown.

#include <QLineEdit>

class QAction;
class QMenu;

namespace velmio {

class QCustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QCustomLineEdit(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return menu_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }

public slots:
    void onActionCut();
    void onActionCopy();
    void onActionPaste();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QMenu* menu_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
};

} // namespace velmio
