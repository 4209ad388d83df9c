#pragma once
// UiSteps: the scripted program's steps on its own user interface, and the record of what
// its panels show. One command line each, on standard input after the word "ui":
//
//   ui <step> <target> [arguments...]
//
// A target names a widget:
//   <panel id>                the panel's current widget (3: the join panel's entry or
//                             connecting form, whichever the panel shows now)
//   <panel id>/<object name>  a widget inside it, by object name ("3/m_editSessionId");
//                             "<panel id>/button" is the panel's button in the control bar
//   window                    the main window itself
//   window/<object name>      anything under the main window
//   top/<object name>[/<object name>]  a top-level window by object name (dialogs, balloons,
//                             tool bars), then optionally a widget inside it
//   dialog/<name>[/<widget>]  an open dialog by object name or class, then a widget in it
//                             by object name, button text, label text or class
//                             (DialogSteps); a step on such a target (but a wait) first
//                             waits, as a wait does, until the target is there, visible and
//                             enabled: a dialog opens when the program gets to it
//   focus                     the widget that has the keyboard focus
// Targets are looked up again at every step (and at every look of a wait), so a step may
// name a widget that does not exist yet.
//
// Steps of every build:
//   ui set <target> <text>        replaces the widget's text the way a user does: select
//                                 all, then the keys of <text> (textEdited, validators,
//                                 focus moves all happen); an empty text only clears
//   ui type <target> <text>       the keys of <text> added where the cursor stands
//                                 (set and type know the keys of printable ASCII only and
//                                 fail on any other character)
//   ui insert <target> <text>     <text> committed whole where the cursor stands (over the
//                                 selection), as an input method commits what was composed:
//                                 any characters, through the widget's own editing
//                                 (validators, textEdited); line and text edits
//   ui key <target> <keys>        one key combination, as QKeySequence writes it ("Return",
//                                 "Tab", "Ctrl+V")
//   ui click <target>             a left click in the middle (a hidden or disabled widget
//                                 fails)
//   ui open|close <panel id>      opens or closes the panel as its button would
//   ui close-window <target>      asks the target's window to close, as its title bar's
//                                 close button does (the window may ask first)
//   ui wait <target> <property> <value>   waits (up to 20 s, or what "ui timeout <ms>" set)
//                                 until the property reads <value> (the rest of the line)
//   ui show <panel id>|all        the record of what the panel (each panel) shows
//   ui timeout <ms>               the deadline of the waits that start afterwards
// Properties: text (labels, edits, buttons, combo boxes), visible, enabled, focus,
// checked, height, width, class; on a bare panel id also open, rolled and allowed; any
// other name is read as a Qt property.
//
// Every step answers with one line: "ui ok <step> <target>[ <detail>]" or
// "ui failed <step> <target>: <reason>"; a wait answers once, when its value showed or its
// deadline passed (other steps run meanwhile). The record is one line per panel:
//   shows <id> open|closed[ rolled] <widget class>|none[: <object>=<kind>[ disabled]
//   ["text"]; ...]
// listing the visible widgets of the panel's widget that have an object name (classes
// without their namespace; windows of their own, like the help balloon, left out); texts
// are escaped like every trace line ("\n" for a line break).
//
// Adding steps (other parts of the interface add theirs without touching this file): in a
// file of its own in this folder, define a handler and register it once with a static
//   static const UiStepRegistration registration("verb", [](const UiStep& step) {...});
// and add the file to velmio-scripted's sources. A handler answers through step.ok() or
// step.fail() (later, for steps that wait) and finds its widget with step.widget() (or any
// other with step.steps.resolve). New
// kinds of target register the same way with UiTargetRegistration("prefix", resolver):
// "prefix/<rest>" then resolves through it. A step registered under a built-in name
// replaces it.
//
// GUI thread only.

#include "ScriptOutput.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velmio {
class Jux;
class MainWindow;
class Panel;
} // namespace velmio

namespace velmio::scripted {

class UiSteps;

// One step as read: "ui <verb> <target> <text>", text split into words as well.
struct UiStep {
    UiSteps& steps;
    QString verb;
    QString target;
    QString text;
    QStringList words;

    void ok(const QString& detail = QString()) const;
    void fail(const QString& reason) const;
    // The widget the target names now; null (and the step answered as failed) when none.
    QWidget* widget() const;
};

using UiStepHandler = std::function<void(const UiStep&)>;
// Resolves the rest of "prefix/<rest>"; null when nothing matches.
using UiTargetResolver = std::function<QWidget*(UiSteps& steps, const QString& rest)>;

struct UiStepRegistration {
    UiStepRegistration(const char* verb, UiStepHandler handler);
};

struct UiTargetRegistration {
    UiTargetRegistration(const char* prefix, UiTargetResolver resolver);
};

class UiSteps {
public:
    // The window's steps; the controller is the one behind it, for steps that read what it
    // holds (the whiteboard layer it publishes).
    UiSteps(MainWindow& window, Jux& controller);

    // Runs one line (the words after "ui").
    void run(const QString& line);

    MainWindow& window() { return m_window; }
    Jux& controller() { return m_controller; }
    // The widget a target names now; null with why set when there is none.
    QWidget* resolve(const QString& target, QString* why = nullptr);
    // The panel of a bare panel id or "<id>/..." target; null when there is none.
    Panel* panelOf(const QString& target);
    // What a property of the target reads now ("<none>" for an unknown one).
    QString read(const QString& target, const QString& property);
    // The record of one panel ("shows ..." without the line break).
    QString record(Panel* panel);
    int waitMs() const { return m_waitMs; }
    void setWaitMs(int ms) { m_waitMs = ms; }

private:
    MainWindow& m_window;
    Jux& m_controller;
    int m_waitMs = 20000;
};

} // namespace velmio::scripted
