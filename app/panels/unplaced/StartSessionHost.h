#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// StartSessionHost: what the start-session page needs of the program, as hooks (the page
// is not part of this program's main window; a build with the panel sets them). Unset hooks
// do nothing and answer empty. GUI thread only.

#include "app/panels/unplaced/ReservationData.h"

#include <QDateTime>
#include <QList>

#include <cstdint>
#include <functional>

namespace velmio {

class Profile;

struct StartSessionHost {
    std::function<QList<Profile*>()> profiles;
    std::function<int()> defaultProfileId;
    std::function<void(int)> setSelectedProfileId;
    std::function<bool()> hasAccount;
    std::function<void(const QString&)> trayNotice;
    std::function<void(const QString&)> message;
    // Clears the last session and starts the reservation's session (with its call
    // information when it includes it).
    std::function<void(const ReservationData&)> startReservation;
    // Asks the service for the reservation list.
    std::function<void()> requestList;
    std::function<QDateTime()> now;
    std::function<int64_t()> clock; // seconds since 1970
    // The page's height changed while its panel is open: old, new.
    std::function<void(int, int)> resized;

    QDateTime currentTime() const { return now ? now() : QDateTime::currentDateTime(); }
    int64_t seconds() const { return clock ? clock() : QDateTime::currentSecsSinceEpoch(); }
};

} // namespace velmio
