#include "app/core/desktop/ServiceManager.h"

#include <QCoreApplication>

namespace velmio {

ServiceManager::ServiceManager(const QString& productName, const QString& version) {
    QString prefix;
    if (!productName.isEmpty())
        prefix += productName.at(0);
    if (!version.isEmpty())
        prefix += version.at(0);
    m_serviceName = prefix + QStringLiteral("-Service");
}

int ServiceManager::enableService(bool) { return NotSupported; }

int ServiceManager::disableService(bool prompt) {
    return removeOnDisable ? uninstallService(prompt) : stopService(prompt);
}

int ServiceManager::stopService(bool) { return NotSupported; }

int ServiceManager::uninstallService(bool) { return NotSupported; }

int ServiceManager::startOrInstallService() { return NotSupported; }

QString ServiceManager::errorText(int code) {
    if (code == 0)
        return QString();
    if (code == NotSupported)
        return QCoreApplication::translate("ServiceManager", "not supported");
    return QCoreApplication::translate("ServiceManager", "error %1").arg(code);
}

} // namespace velmio
