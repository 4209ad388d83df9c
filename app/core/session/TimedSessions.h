#pragma once
// TimedSessions: the timed start and the timed join (APPLICATION_SETTINGS/AUTO_CREATE_SESSION
// and AUTO_JOIN_SESSION): their session parameters as read at start-up, the delay of each
// (read again at every check), when each last began, and whether the current session began
// by itself.
//
// GUI thread only; nothing throws.

#include <QString>

#include <cstdint>

namespace velmio {

class ConfigurationManager;

class TimedSessions {
public:
    struct Entry {
        QString key;
        QString password;
        QString screenName;
    };
    enum class Due { None, Start, Join };

    // The keys, passwords and screen names of both (and their delays). A password found in
    // plain text is written back encrypted.
    void load(ConfigurationManager& config);
    // Which of them is due at now (seconds since 1970): the start when its delay (read from
    // config) passed since it last began, else the join likewise. At most one.
    Due due(int64_t now, const ConfigurationManager& config);
    // The one that is due began at now: it waits for its delay again.
    void began(Due which, int64_t now);
    const Entry& startEntry() const { return m_start; }
    const Entry& joinEntry() const { return m_join; }

    // The current session began by itself; cleared when it is left.
    bool sessionStarted() const { return m_sessionStarted; }
    void setSessionStarted(bool started) { m_sessionStarted = started; }

private:
    Entry m_start;
    Entry m_join;
    int64_t m_startTime = 0;
    int64_t m_joinTime = 0;
    int64_t m_startLastBegan = 0;
    int64_t m_joinLastBegan = 0;
    bool m_sessionStarted = false;
};

} // namespace velmio
