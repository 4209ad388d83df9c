#pragma once
// Application: the program's QApplication. It holds the configuration and the session
// controller by value (built with it, the configuration first, and destroyed in the reverse
// order: the configuration outlives the controller), runs the start-up before the event
// loop (init), reads out the session mode the panels show, and synchronises clipboard text
// with the peer that holds remote control (module message 20).
//
// "-asp" among the arguments starts the program without showing its window (start at
// log-on); "-service" and a process id, meant for a helper service that this system does
// not have, are ignored.
//
// GUI thread, except setRemoteClipboardText, which the listeners call on the session
// driver's thread (the text is kept under a lock and handed over by a queued signal).

#include "app/core/controller/Jux.h"
#include "app/core/languages/LanguageManager.h"
#include "app/core/messages/ClipboardSync.h"

#include <QApplication>
#include <QClipboard>

namespace velmio {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv, Jux::Options options);
    // The controller's destructor stops what still runs.
    ~Application() override;

    // The start-up: style sheet, the controller's initialisation, the clipboard. False
    // would mean the process must end at once (never, on this system).
    bool init();

    Jux& controller() { return m_controller; }
    // The user's settings, built from the options' configuration files; the controller,
    // the panels, the dialogs and the whiteboard share it.
    ConfigurationManager& configuration() { return m_config; }
    // The program's languages, loaded and chosen from the settings by init; the settings
    // pages change the choice.
    LanguageManager& languages() { return m_languages; }
    // 0 no session, 1 presenting, 2 viewing (kept by the controller).
    int sessionMode() const { return m_controller.sessionMode(); }
    bool startsHidden() const { return m_startHidden; }
    static bool hasArgument(const QStringList& arguments, const QString& argument);

    // Any thread: text from the peer's clipboard. Empty or unchanged text is ignored;
    // otherwise the GUI thread puts it on the clipboard.
    void setRemoteClipboardText(const QString& text) { m_clipboardSync.setRemoteText(text); }
    // The rule the style sheet ends with.
    static QString participantListRule();

private:
    void loadStyleSheet();

    bool m_startHidden = false;
    ConfigurationManager m_config;
    Jux m_controller;
    LanguageManager m_languages;
    ClipboardSync m_clipboardSync;
};

} // namespace velmio
