#include "app/core/ui/ControllerOutlets.h"

#include "app/core/ui/WebAddress.h"
#include "foundation/base/LogFile.h"

#include <QDesktopServices>

#include <cstdarg>

namespace velmio {

ControllerOutlets::ControllerOutlets(LogFile& log, Log* noticeLog, std::function<bool(const QUrl&)> openUrl)
    : m_log(log), m_loggingUi([&log](const char* line) { log.log("%s", line); }), m_ui(&m_loggingUi),
      m_openUrl(std::move(openUrl)) {
    m_loggingUi.setNoticeLog(noticeLog);
}

void ControllerOutlets::log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_log.vlog(fmt, args);
    va_end(args);
}

bool ControllerOutlets::openWebPage(const QString& address) {
    if (!isOpenableWebAddress(address)) {
        log("a web page that is not an http or https address was not opened");
        return false;
    }
    QUrl url(address.trimmed(), QUrl::StrictMode);
    return m_openUrl ? m_openUrl(url) : QDesktopServices::openUrl(url);
}

void ControllerOutlets::toggleBackMonitor(bool presenting) {
    if (m_ui->isBackMonitorVisible())
        m_ui->setBackMonitorVisible(false);
    else if (presenting)
        m_ui->setBackMonitorVisible(true);
}

void ControllerOutlets::hideBackMonitor() {
    if (m_ui->isBackMonitorVisible())
        m_ui->setBackMonitorVisible(false);
}

} // namespace velmio
