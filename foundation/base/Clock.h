#pragma once
// The library's two millisecond clocks. Both may be read from any thread.
//
// currentTimeMillis is the clock every networking deadline is computed on: deadline = now +
// time-out, remaining = deadline - now. It is monotonic (it never jumps when the wall clock is
// set), so its values mean nothing outside this process and are not a date.
// currentWallTimeMillis is the wall clock: milliseconds since 1970-01-01 UTC.

#include <cstdint>

namespace velmio {

int64_t currentTimeMillis();
int64_t currentWallTimeMillis();

} // namespace velmio
