#include "app/core/session/TimedSessions.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"

namespace velmio {

namespace {

// The password is kept encrypted; one written there by hand in plain text is taken as it is
// and encrypted from now on.
TimedSessions::Entry entryOf(ConfigurationManager& config, const TimedSessionSettings& timed) {
    return {config.get(timed.key), config.take(timed.password), config.get(timed.screenName)};
}

} // namespace

void TimedSessions::load(ConfigurationManager& config) {
    m_startTime = config.get(Settings::TIMED_START.time);
    m_start = entryOf(config, Settings::TIMED_START);
    m_joinTime = config.get(Settings::TIMED_JOIN.time);
    m_join = entryOf(config, Settings::TIMED_JOIN);
}

TimedSessions::Due TimedSessions::due(int64_t now, const ConfigurationManager& config) {
    m_startTime = config.get(Settings::TIMED_START.time);
    if (m_startTime > 0 && m_startTime + m_startLastBegan < now)
        return Due::Start;
    m_joinTime = config.get(Settings::TIMED_JOIN.time);
    if (m_joinTime > 0 && m_joinTime + m_joinLastBegan < now)
        return Due::Join;
    return Due::None;
}

void TimedSessions::began(Due which, int64_t now) {
    if (which == Due::None)
        return;
    m_sessionStarted = true;
    (which == Due::Start ? m_startLastBegan : m_joinLastBegan) = now;
}

} // namespace velmio
