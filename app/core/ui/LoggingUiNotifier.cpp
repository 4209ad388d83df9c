#include "app/core/ui/LoggingUiNotifier.h"

#include "foundation/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace velmio {

void LoggingUiNotifier::line(const char* fmt, ...) {
    if (!m_writer)
        return;
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string text = "UI> ";
    if (length > 0) {
        const size_t prefix = text.size();
        text.resize(prefix + static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data() + prefix, static_cast<size_t>(length) + 1, fmt, again);
        text.resize(prefix + static_cast<size_t>(length));
    }
    va_end(again);
    m_writer(text.c_str());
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
