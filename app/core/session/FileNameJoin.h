#pragma once
// FileNameJoin: a session to join named by the program's own file name
// ("<anything>_<session id>_<screen name>_<password>.<extension>", each field either plain
// or "-" followed by hexadecimal UTF-16: "-HH" sets the high byte, then pairs of digits give
// the low bytes). The first argument that looks like a file path decides; its session id,
// password and screen name are handed back (the caller gives them to the session's state),
// the screen name becomes the display name, and the join waits for the account's data
// (take()).
//
// GUI thread only; malformed fields end at the first character that is not hexadecimal.
// Nothing throws.

#include <QString>
#include <QStringList>

#include <optional>

namespace velmio {

class ConfigurationManager;
class ControllerOutlets;

class FileNameJoin {
public:
    struct Session {
        QString sessionId;
        QString password;
        QString screenName;
    };

    FileNameJoin(ConfigurationManager& config, ControllerOutlets& out) : m_config(config), m_out(out) {}

    // The session the arguments name, if any (a join is then pending).
    std::optional<Session> fromArguments(const QStringList& arguments);
    bool pending() const { return m_pending; }
    // Whether a join waits, which is then no longer pending.
    bool take();

    // The text of one field of a start-up file name.
    static QString decodeField(const QString& field);
    static bool looksLikeFilePath(const QString& argument);

private:
    ConfigurationManager& m_config;
    ControllerOutlets& m_out;
    bool m_pending = false;
};

} // namespace velmio
