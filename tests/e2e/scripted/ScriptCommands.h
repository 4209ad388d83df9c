#pragma once
// ScriptCommands: the scripted program's actions, one command per line on standard input:
//
//   dialog <name> <verb> [<widget> [<text>]]   a step on an open dialog: the ui step
//                             "<verb> dialog/<name>/<widget> <text>" (DialogSteps)
//   start                     starts a session (the tray's start)
//   join <session id>         joins a session directly (the call the join panel makes;
//                             "ui" steps go through the panel itself)
//   chat <text>               a chat line to every other participant
//   url <address>             pushes a web address to every other participant
//   request-control           a viewer asks the presenter for remote control
//   key <code>                a key combination to the presenter
//   stop-control              the presenter takes control back / the viewer gives it up
//   hotkey ctrl-f12           the presenter's Ctrl+F12 ("hotkey fired", or "hotkey not
//                             grabbed" while nobody has control)
//   hotkey ctrl-f12 after <n> "hotkey armed": the presenter's Ctrl+F12 comes on the control
//                             thread right after the replay's next n actions (mid-batch)
//   replayed                  "replayed actions <n> notches <n>": what the presenter's replay
//                             of remote input has injected (counted, not injected)
//   switch                    the presenter asks the first other participant to present
//   watch                     a watch request (module message 2) to the first other participant
//   pause                     the presenter pauses the transmission, or resumes it
//   state                     "state paused <0|1> logo <width>x<height>" (the logo received)
//   end | leave | quit        end the session, leave it, quit the program
//   participants              "participants <id>:<name>:<colour>:<p|v><o|->;..."
//   role                      "role presenter|viewer|none"
//   session-mode              "session-mode 0|1|2" (none, presenting, viewing)
//   group-chat                "group-chat allowed|restricted"
//   pointer-at <x> <y>        where this program's (fake) pointer stands from now on
//   pointer                   "pointer <x> <y>": where the viewer window has the presenter's
//                             pointer (-1 -1 before its first report)
//   snapshot <file>           the viewer window's picture as PNG ("snapshot <file>" when written)
//   frame <file>              the presenter's shared picture after the frame filter
//   (and the commands of the handlers added, such as FileTransferSteps)
//   ui <step> ...             a step on the user interface (UiSteps)
//
// GUI thread (a socket notifier on standard input).

#include <QObject>
#include <QSocketNotifier>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmio {
class Jux;
}

namespace velmio::scripted {

class ScriptedPlatform;
class UiSteps;

class ScriptCommands : public QObject {
public:
    ScriptCommands(Jux& jux, ScriptedPlatform& platform, UiSteps& ui);

    // Commands of other step sets: a handler returns true when it took the command.
    using Handler = std::function<bool(const QString& command, const QStringList& words)>;
    void addHandler(Handler handler) { m_handlers.push_back(std::move(handler)); }

private:
    void onReadable();
    void run(const QString& line);
    int firstOtherParticipant() const;

    Jux& m_jux;
    ScriptedPlatform& m_platform;
    UiSteps& m_ui;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
    std::vector<Handler> m_handlers;
};

} // namespace velmio::scripted
