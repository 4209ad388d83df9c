#include "foundation/base/Clock.h"

#include <ctime>

namespace velmio {

namespace {

int64_t readClockMillis(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

int64_t currentTimeMillis() { return readClockMillis(CLOCK_MONOTONIC); }

int64_t currentWallTimeMillis() { return readClockMillis(CLOCK_REALTIME); }

} // namespace velmio
