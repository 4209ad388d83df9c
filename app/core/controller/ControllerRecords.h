#pragma once
// ControllerRecords: the records and small managers the controller owns beside its engines:
// the session's settings and time information, the application settings, the welcome
// image, the working connection configurations, the desktop composition switch and the
// whiteboard layer handed to the presenter engine. Built together, owned by the controller,
// handed by reference to the families that use each one.
//
// Each record's own header says its threads; the aggregate adds nothing. Nothing throws.

#include "app/core/curtain/WelcomeInfo.h"
#include "app/core/curtain/WhiteboardImage.h"
#include "app/core/desktop/AeroManager.h"
#include "app/core/session/SessionInfo.h"
#include "app/core/settings/ApplicationSettings.h"
#include "app/messages/SessionSettings.h"
#include "session/driver/WorkingConnectionList.h"

namespace velmio {

struct ControllerRecords {
    SessionSettings sessionSettings;
    SessionInfo sessionInfo;
    ApplicationSettings applicationSettings;
    WelcomeInfo welcome;
    WorkingConnectionList connections;
    AeroManager aero;
    WhiteboardImage whiteboard;
};

} // namespace velmio
