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
void LoggingUiNotifier::remoteControlChanged(int participantId, bool holds) {
    line("participant %d %s remote control", participantId, holds ? "holds" : "no longer holds");
}

} // namespace velmio
