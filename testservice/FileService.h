#pragma once
// FileService: the files of one folder (--files DIR), served on the web port for the
// client's update check and branding downloads: GET /autoupdate/version.xml answers the
// file DIR/autoupdate/version.xml.
//
// Nothing outside the folder is ever served: the path is percent-decoded, a segment "..",
// a backslash, a NUL or another control byte is refused (403), and the resolved file
// (symbolic links followed) must still lie inside the folder's resolved path and be a
// regular file of at most MaxFileBytes. Missing files answer 404, other methods than GET and
// HEAD 405.
//
// The query's "mode" shapes the answer, so that tests can see how a client copes:
// - (none): 200 with Content-Length and the whole file;
// - "no-length": 200 without Content-Length, the whole file, then the connection closes;
// - "short": Content-Length of the whole file, half of it, then the connection closes;
// - "stall": Content-Length of the whole file, half of it, then nothing until the client
//   closes the connection.
//
// Used by the service thread only. Throws nothing.

#include "foundation/text/String.h"

namespace velmio {

class HttpConnection;
class Log;

class FileService {
public:
    static constexpr int MaxFileBytes = 64 * 1024 * 1024;

    // An empty folder: the service is off (every path answers 404 as before).
    explicit FileService(const String& folder);

    bool isEnabled() const { return !m_root.isEmpty(); }
    void setLog(Log* log) { m_log = log; }

    // Answers the request the connection holds (path and query already split) and makes
    // the connection ready for the next one, or marks it closing or silenced.
    void answer(HttpConnection& connection, const String& path, const String& query);

    // The file inside the folder that a request path names, or empty when it names none
    // (outside the folder, malformed, missing, not a regular file). Also tells why.
    enum class Lookup { Found, Refused, Missing };
    Lookup resolve(const String& path, String& file) const;

private:
    String m_root; // the folder's resolved path, without a trailing '/'
    Log* m_log = nullptr;
};

} // namespace velmio
