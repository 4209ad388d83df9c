#pragma once
// DialogSteps: the dialogs of the scripted program as a user meets them, and the steps that
// answer them. Every dialog window (any QDialog: the program's own and Qt's standard ones)
// is traced when it shows and when it closes:
//
//   dialog shown <name> <what it shows>
//   dialog closed <name>
//
// <name> is the dialog's object name, or its class without namespace when it has none
// ("QMessageBox", "QInputDialog", "QColorDialog", "QFileDialog"); <what it shows> is its
// title and the texts of its visible labels, fields, boxes and rows, in that order, joined
// by " | " (cut after 2000 characters).
//
// A script answers a question the way a user does, on the open dialog's widgets, with the
// command "dialog <name> <verb> [<widget> [<text>]]" (ScriptCommands), which is the step
// "ui <verb> dialog/<name>/<widget> <text>" (UiSteps: click, set, type, insert, key, pick,
// close-window, wait, ...) and answers as that step does ("ui ok <verb> dialog/<name>/<widget>"
// or "ui failed ..."). A step on a dialog waits until the dialog and its widget are there,
// visible and enabled (as "ui wait" does, up to its deadline), since a dialog opens when the
// program gets to it. The target "dialog/<name>[/<widget>]" serves every ui step: <name> as
// above (the one shown last when several are open); <widget> an object name, a button's
// text without its '&' ("Yes", "OK", "Open"), a label's text (without '&' and a trailing ':')
// naming the field it labels, or a class name (the first visible of that class).
//
// GUI thread only.

#include <QObject>
#include <QString>

class QDialog;
class QWidget;

namespace velmio::scripted {

class DialogSteps : public QObject {
public:
    // Watches the application's dialogs from now on.
    DialogSteps();
    ~DialogSteps() override;

    // The name a dialog is known by, and the dialog of that name shown last (null: none).
    static QString nameOf(const QWidget* dialog);
    static QDialog* find(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmio::scripted
