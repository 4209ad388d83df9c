#pragma once
// IUiNotifier: what the core tells the user interface, one way. The program's main window
// answers it (PanelUiNotifier: the panels, the tray and the busy popup); a controller that
// has none set, as in the core's tests and before the program sets its own, writes the
// notices to its log (LoggingUiNotifier); tests record them. Every member is pure: an
// implementation answers each one, so a forgotten notice cannot compile.
//
// Every operation runs on the GUI thread except showBusy, which any thread may call (the
// web-request worker and the exit thread do). Nothing throws.

#include "app/messages/PanelId.h"

#include <QString>
#include <QStringList>

class QImage;

namespace velmio {

class IUiNotifier {
public:
    virtual ~IUiNotifier() = default;

    // The session state or the own role changed (panels re-read it).
    virtual void sessionStateChanged() = 0;
    virtual void participantAdded(int id) = 0;
    virtual void participantRemoved(int id) = 0;
    virtual void profilesChanged() = 0;
    // A panel wants the user's attention.
    virtual void attention(PanelId panel) = 0;
    // The tray's icon, tooltip or menu should be brought up to date.
    virtual void trayChanged() = 0;
    // A notice for the user (the tray's popup).
    virtual void notice(const QString& text) = 0;
    // The busy text (empty: hide it). Any thread.
    virtual void showBusy(const QString& text) = 0;
    // Close every open panel (a cancelled credential question, quitting).
    virtual void closeAllPanels() = 0;
    // Whether the main window is shown (some questions are asked only then).
    virtual bool isMainWindowVisible() const = 0;
    // Leaving a session: a minimised main window comes back in its normal state.
    virtual void restoreMinimizedMainWindow() = 0;
    // The session ended: a hidden main window is shown again, so that what follows (the
    // organizer's question, the end notice) has its parent on the screen.
    virtual void showHiddenMainWindow() = 0;
    // Who holds remote control changed (the participant list's icons).
    virtual void remoteControlChanged(int participantId, bool holds) = 0;
    // The presenter told who holds remote control, with its system code ("w", "m", "l").
    virtual void remoteControlState(int participantId, bool holds, const QString& systemCode) = 0;
    // A chat line arrived: the colour, the sender's prefix and the text as sent (not
    // escaped).
    virtual void chatLine(int senderId, const QString& colour, const QString& sender, const QString& text) = 0;
    // The presenter allowed or stopped chat with everybody.
    virtual void groupChatChanged(bool allowed) = 0;
    // The join panel (outside a session): mode 0 shows the connecting form, 1 the entry
    // form; show opens the panel with it, otherwise it is only prepared (and closed).
    virtual void joinPanelMode(int mode, bool show) = 0;
    // A join failed: the entry form shows the text in its error line.
    virtual void joinFailed(const QString& text) = 0;
    // The connecting form says the session has no presenter yet (true) or is connecting.
    virtual void awaitingPresenterChanged(bool awaiting) = 0;
    // The participant list's presenter and control boxes: after a declined presenter switch
    // the presenter box names the presenter again (empty false); after a session both are
    // emptied (empty true).
    virtual void switchBoxesReset(bool empty) = 0;
    // The organizer's company logo arrived (the controller's presenterLogo): the logo strip
    // shows it.
    virtual void presenterLogoReceived() = 0;
    // A participant's display name changed (the list already holds the new one): the
    // panels that show names rename that participant's rows.
    virtual void participantRenamed(int id, const QString& name) = 0;
    // Files were dropped on the viewer window (local paths of existing files): they join
    // the file-transfer list.
    virtual void filesDropped(const QStringList& paths) = 0;
    // A scaled preview of what viewers see, for the application selection.
    virtual void selectionPreview(const QImage& image) = 0;
    // The presenter's preview window: shown (and fed previews) or hidden.
    virtual void setBackMonitorVisible(bool visible) = 0;
    virtual bool isBackMonitorVisible() const = 0;
    // The connection to the relay was lost as presenter or viewer (the tray's connection
    // watch starts its 15 s deadline).
    virtual void connectionLost(bool presenter) = 0;
};

} // namespace velmio
