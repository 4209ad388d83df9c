#include "app/core/ui/LoggingUiNotifier.h"

#include "foundation/base/Exception.h"
#include "foundation/base/Log.h"
#include "foundation/text/String.h"

#include <cstdarg>
#include <new>

namespace velmio {

void LoggingUiNotifier::line(const char* fmt, ...) {
    if (!m_writer)
        return;
    va_list args;
    va_start(args, fmt);
    try {
        String message;
        message.vformat(fmt, args);
        m_writer(("UI> " + message).c_str());
    } catch (const Exception&) {
        // A line that cannot be built is lost, as in a log.
    } catch (const std::bad_alloc&) {
    }
    va_end(args);
}

void LoggingUiNotifier::sessionStateChanged() { line("session state changed"); }
void LoggingUiNotifier::participantAdded(int id) { line("participant %d added", id); }
void LoggingUiNotifier::participantRemoved(int id) { line("participant %d removed", id); }
void LoggingUiNotifier::profilesChanged() { line("profiles changed"); }
void LoggingUiNotifier::attention(PanelId panel) { line("panel %d wants attention", panelNumber(panel)); }
void LoggingUiNotifier::trayChanged() { line("tray changed"); }
void LoggingUiNotifier::notice(const QString& text) {
    line("notice: %s", text.toUtf8().constData());
    if (Log* log = m_noticeLog.load())
        log->log("%s", text.toUtf8().constData());
}
void LoggingUiNotifier::showBusy(const QString& text) {
    if (text.isEmpty())
        line("busy: done");
    else
        line("busy: %s", text.toUtf8().constData());
}
void LoggingUiNotifier::closeAllPanels() { line("close all panels"); }
void LoggingUiNotifier::restoreMinimizedMainWindow() { line("restore the minimised main window"); }
void LoggingUiNotifier::showHiddenMainWindow() { line("show the hidden main window"); }
void LoggingUiNotifier::remoteControlChanged(int participantId, bool holds) {
    line("participant %d %s remote control", participantId, holds ? "holds" : "no longer holds");
}
void LoggingUiNotifier::remoteControlState(int participantId, bool holds, const QString& systemCode) {
    line("presenter says participant %d %s remote control (%s)", participantId, holds ? "holds" : "no longer holds",
         systemCode.toUtf8().constData());
}
void LoggingUiNotifier::chatLine(int senderId, const QString&, const QString&, const QString&) {
    line("chat line from participant %d", senderId);
}
void LoggingUiNotifier::groupChatChanged(bool allowed) { line("group chat %s", allowed ? "allowed" : "stopped"); }
void LoggingUiNotifier::joinPanelMode(int mode, bool show) {
    line("join panel: %s form%s", mode == 0 ? "connecting" : "entry", show ? ", shown" : "");
}
void LoggingUiNotifier::joinFailed(const QString& text) { line("join failed: %s", text.toUtf8().constData()); }
void LoggingUiNotifier::awaitingPresenterChanged(bool awaiting) {
    line("%s", awaiting ? "awaiting the presenter" : "connecting");
}
void LoggingUiNotifier::switchBoxesReset(bool empty) { line("switch boxes %s", empty ? "emptied" : "reset"); }
void LoggingUiNotifier::presenterLogoReceived() { line("presenter logo received"); }
void LoggingUiNotifier::participantRenamed(int id, const QString& name) {
    line("participant %d renamed to %s", id, name.toUtf8().constData());
}
void LoggingUiNotifier::filesDropped(const QStringList& paths) {
    line("%d files dropped", static_cast<int>(paths.size()));
}
void LoggingUiNotifier::selectionPreview(const QImage&) {}
void LoggingUiNotifier::setBackMonitorVisible(bool visible) {
    line("preview window %s", visible ? "wanted" : "hidden");
}
void LoggingUiNotifier::connectionLost(bool presenter) {
    line("connection lost as %s", presenter ? "presenter" : "viewer");
}

} // namespace velmio
