#include "app/core/update/AutoUpdate.h"

#include "app/core/ui/IPrompts.h"
#include "app/core/ui/WebAddress.h"
#include "app/core/update/VersionNumber.h"
#include "foundation/xml/XmlNode.h"
#include "session/worker/CommThread.h"
#include "session/worker/CommThreadRequest.h"

namespace velmio {

AutoUpdate::AutoUpdate(Host& host, QObject* parent) : QObject(parent), m_host(host) {}

QString AutoUpdate::versionUrl(const QString& updateAddress) {
    QString base = updateAddress.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QString();
    return base + QLatin1String(VersionPath);
}

void AutoUpdate::checkForUpdates() {
    QString url = versionUrl(m_host.updateAddress());
    if (url.isEmpty()) {
        showNoNewVersion();
        return;
    }
    m_host.queueRequest(std::make_unique<CommThreadRequest>(CommThread::UpdateCheck, url, 0));
}

void AutoUpdate::onCheckFailed(int) {
    m_manualCheck = false;
    m_host.enableCheckForUpdatesButton();
}

void AutoUpdate::onVersionInfo(const XmlNode& answer) {
    UpdateInfo info = UpdateInfo::fromAnswer(answer);
    QByteArray running = m_host.runningVersion().toUtf8();
    if (VersionNumber::isNewer(info.version, String(running.constData(), static_cast<int>(running.size()))))
        showNewVersionDialog(info);
    else
        showNoNewVersion();
}

QString AutoUpdate::offerText(bool mandatory) const {
    if (!mandatory)
        return tr("There is a new version available!\nWould you like to upgrade now?");
    QString text = tr("There is a new version available! It contains important new features that require an "
                      "update.\n[app_name] will quit if you cancel the update.");
    text.replace(QLatin1String("[app_name]"), m_host.productName());
    return text;
}

void AutoUpdate::showNewVersionDialog(const UpdateInfo& info) {
    m_manualCheck = false;
    IPrompts* prompts = m_host.prompts();
    if (!prompts) {
        // Nobody to ask: declined.
        m_host.enableCheckForUpdatesButton();
        if (info.mandatory)
            m_host.exitApplication();
        return;
    }
    prompts->showMessage(offerText(info.mandatory), IPrompts::Ok | IPrompts::Cancel, false, [this, info](int button) {
        if (button == IPrompts::Ok) {
            accepted(info);
            return;
        }
        m_host.enableCheckForUpdatesButton();
        if (info.mandatory)
            m_host.exitApplication();
    });
}

void AutoUpdate::accepted(const UpdateInfo& info) {
    if (isInstalledCopy()) {
        m_host.showUpdateDialog(info);
        return;
    }
    QString page = QString::fromUtf8(info.web.c_str(), info.web.length()).trimmed();
    if (isOpenableWebAddress(page))
        m_host.openWebPage(page);
    m_host.enableCheckForUpdatesButton();
    if (info.mandatory)
        m_host.exitApplication();
}

void AutoUpdate::showNoNewVersion() {
    if (m_manualCheck) {
        m_manualCheck = false;
        if (IPrompts* prompts = m_host.prompts())
            prompts->showMessage(tr("There is no new version available!"), IPrompts::Ok, false, [](int) {});
    }
    m_host.enableCheckForUpdatesButton();
}

} // namespace velmio
