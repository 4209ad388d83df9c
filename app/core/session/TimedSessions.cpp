#include "app/core/session/TimedSessions.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/SettingsKeys.h"

namespace velmio {

namespace {

using K = SettingsKeys;

// The password is kept encrypted; one written there by hand in plain text is taken as it is
// and encrypted from now on.
TimedSessions::Entry entryOf(ConfigurationManager& config, const char* group) {
    return {config.getString(K::KEY, QString(), group), config.takeSecret(K::PASSWORD, group),
            config.getString(K::SCREEN_NAME, QString(), group)};
}

} // namespace

void TimedSessions::load(ConfigurationManager& config) {
    m_startTime = config.getInt(K::TIME, 0, K::AUTO_CREATE_SESSION);
    m_start = entryOf(config, K::AUTO_CREATE_SESSION);
    m_joinTime = config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION);
    m_join = entryOf(config, K::AUTO_JOIN_SESSION);
}

TimedSessions::Due TimedSessions::due(int64_t now, const ConfigurationManager& config) {
    m_startTime = config.getInt(K::TIME, 0, K::AUTO_CREATE_SESSION);
    if (m_startTime > 0 && m_startTime + m_startLastBegan < now)
        return Due::Start;
    m_joinTime = config.getInt(K::TIME, 0, K::AUTO_JOIN_SESSION);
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
