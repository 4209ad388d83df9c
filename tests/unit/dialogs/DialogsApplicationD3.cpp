// Registers the QApplication of the dialog tests (see SettingsDialogsTestSupport.h).
#include "SettingsDialogsTestSupport.h"

namespace {
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(
    new velmio::test::DialogsApplication);
}
