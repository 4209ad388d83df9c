// The helper-service manager of a system without a helper service.

#include "app/core/desktop/ServiceManager.h"
#include "app/core/desktop/AeroManager.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

TEST(ServiceManagerTest, ThereIsNoServiceAndEveryChangeIsNotSupported) {
    ServiceManager manager(QStringLiteral("Velmio"), QStringLiteral("4.3"));
    EXPECT_EQ("V4-Service", manager.serviceName().toStdString());
    EXPECT_EQ(ServiceManager::NoSuchService, manager.queryServiceStatus());
    EXPECT_FALSE(manager.isRunning());
    for (int code : {manager.enableService(true), manager.disableService(true), manager.stopService(false),
                     manager.uninstallService(true), manager.startOrInstallService()})
        EXPECT_EQ(ServiceManager::NotSupported, code);
    EXPECT_EQ("not supported", ServiceManager::errorText(ServiceManager::NotSupported).toStdString());
    EXPECT_TRUE(ServiceManager::errorText(0).isEmpty());

    AeroManager aero;
    aero.loadLibrary();
    aero.saveState();
    aero.setCompositionEnabled(false);
    EXPECT_FALSE(aero.isCompositionAvailable());
}

} // namespace
} // namespace velmio::test
