#pragma once
// WorkingConnectionList: the connection configurations that once reached the service,
// newest first, kept across runs in connections.ini so that the next start tries them
// before searching anew.
//
// File: 8-bit text, one entry per line,
//     type=<n>;host=<host>;port=<n>;username=<enc>;password=<enc>;domain=<domain>\r\n
// where <enc> is the stored-string encryption of the value (empty for an empty value).
// Names are read without regard to case, pieces and values are trimmed, unknown pieces
// are ignored. The file is written 0600 through a temporary file and a rename, so a
// failed write leaves the old file whole.
//
// Threads: the GUI thread and the request worker both change, save and walk the list.
// One lock guards every operation; entries are handed out as copies, so an entry a thread
// holds stays valid whatever the other thread does to the list.
//
// Nothing throws except MemoryException from the string and array code.

#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/String.h"

#include <mutex>
#include <optional>
#include <vector>

namespace velmio {

class WorkingConnectionList {
public:
    // The list keeps at most this many entries; adding to a full list drops the oldest.
    static constexpr int MaxEntries = 5;
    // A file larger than this is not read (the list stays empty).
    static constexpr int MaxFileSize = 64 * 1024;
    static constexpr const char* FileName = "connections.ini";

    WorkingConnectionList();
    WorkingConnectionList(const WorkingConnectionList&) = delete;
    WorkingConnectionList& operator=(const WorkingConnectionList&) = delete;

    // Full name of connections.ini; empty (the default) makes load and save do nothing.
    void setFilePath(const String& path);
    String filePath() const;

    // Replaces the entries by the file's (a missing, unreadable, empty or oversized file
    // gives none; at most MaxEntries lines are taken). The list is then unchanged.
    void load();
    // Writes the file when the list changed since the last load or save. True when the
    // file is now up to date (also when there was nothing to write); false when it could
    // not be written (the list stays changed and the next save tries again).
    bool save();
    // Whether user names, passwords and domains go into the file. Off: they are written
    // empty (the entries in memory keep them). Changing it marks the list changed.
    void setKeepCredentials(bool keep);
    bool keepsCredentials() const;

    // Puts a copy of info first, removing an equal entry; drops the last entry beyond
    // MaxEntries. Refused (false, nothing changes) for null and for a host or domain
    // holding ';', '=', CR or LF, which the file could not carry.
    bool addToFront(const ProxyInfo* info);
    // Removes the first entry equal to info (ProxyInfo::equals).
    void remove(const ProxyInfo* info);
    void clear();

    int indexOf(const ProxyInfo* info) const; // -1 for none or null
    std::optional<ProxyInfo> at(int index) const;
    int count() const;
    bool hasEntries() const { return count() > 0; }
    bool isChanged() const;

    // The cursor walk of the request worker. first() hands out entry 0 and moves the
    // cursor to 1; next() hands out the entry at the cursor and moves it on; both give
    // nothing past the end.
    void resetCursor();
    std::optional<ProxyInfo> first();
    bool hasNext() const;
    std::optional<ProxyInfo> next();

    // One line of the file for info, with or without its credentials.
    static String formatLine(const ProxyInfo& info, bool withCredentials);
    // Reads one line (without its line end) into a fresh entry.
    static ProxyInfo parseLine(const String& line);
    // Whether a host or domain can be written into the file as it is.
    static bool isWritableField(const String& text);

private:
    int indexOfLocked(const ProxyInfo* info) const;

    mutable std::mutex m_mutex;
    std::vector<ProxyInfo> m_entries; // [0] is the most recently successful
    String m_path;
    bool m_changed = false;
    bool m_keepCredentials = true;
    int m_cursor = 0;
};

} // namespace velmio
