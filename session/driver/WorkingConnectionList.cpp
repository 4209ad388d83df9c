#include "session/driver/WorkingConnectionList.h"

#include "foundation/base/FileUtil.h"
#include "foundation/crypto/StoredString.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"

#include <QString>

#include <sys/stat.h>

namespace velmio {

namespace {

String encrypted(const String& text) {
    return toLocalString(encryptStoredString(QString::fromUtf8(text.c_str(), text.length())));
}

String decrypted(const String& text) {
    return toLocalString(decryptStoredString(QString::fromUtf8(text.c_str(), text.length())));
}

int decimalOr0(const String& text, int64_t min, int64_t max) {
    return static_cast<int>(parseDecimal(text, min, max).value_or(0));
}

} // namespace

WorkingConnectionList::WorkingConnectionList() = default;

void WorkingConnectionList::setFilePath(const String& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
}

String WorkingConnectionList::filePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

bool WorkingConnectionList::isWritableField(const String& text) { return text.indexOfAny(";=\r\n") < 0; }

String WorkingConnectionList::formatLine(const ProxyInfo& info, bool withCredentials) {
    String line;
    line.append("type=").append(intToString(info.type));
    line.append(";host=").append(info.host);
    line.append(";port=").append(intToString(info.port));
    line.append(";username=").append(withCredentials ? encrypted(info.user) : String());
    line.append(";password=").append(withCredentials ? encrypted(info.password) : String());
    line.append(";domain=").append(withCredentials ? info.domain : String());
    line.append("\r\n");
    return line;
}

ProxyInfo WorkingConnectionList::parseLine(const String& line) {
    ProxyInfo info;
    Array<String> pieces;
    line.split(';', pieces, true);
    for (const String& piece : pieces) {
        int equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        String name = piece.substring(0, equals).trim().toLower();
        String value = piece.substring(equals + 1).trim();
        if (name == "type")
            info.type = decimalOr0(value, 0, 5);
        else if (name == "host")
            info.host = value;
        else if (name == "port")
            info.port = decimalOr0(value, 0, 65535);
        else if (name == "username")
            info.user = decrypted(value);
        else if (name == "password")
            info.password = decrypted(value);
        else if (name == "domain")
            info.domain = value;
    }
    info.unset = false;
    return info;
}

void WorkingConnectionList::load() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_path.isEmpty())
        return;
    m_entries.clear();
    m_cursor = 0;
    String text;
    int64_t size = fileSize(m_path.c_str());
    if (size > 0 && size <= MaxFileSize && readFile(m_path.c_str(), text)) {
        Array<String> lines;
        text.split('\n', lines, true);
        for (const String& line : lines) {
            if (line.isEmpty())
                continue;
            if (static_cast<int>(m_entries.size()) >= MaxEntries)
                break;
            m_entries.push_back(parseLine(line));
        }
    }
    m_changed = false;
}

bool WorkingConnectionList::save() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_path.isEmpty())
        return false;
    if (!m_changed)
        return true;
    String text;
    for (const ProxyInfo& info : m_entries)
        text.append(formatLine(info, m_keepCredentials));
    // The file holds credentials: only the user may read it, and a half-written file
    // never replaces a good one.
    String temporary = m_path + ".tmp";
    bool written = writeFile(temporary.c_str(), text.c_str(), text.length()) &&
                   ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR) == 0 && renameFile(temporary.c_str(), m_path.c_str());
    if (!written) {
        deleteFile(temporary.c_str());
        return false;
    }
    m_changed = false;
    return true;
}

void WorkingConnectionList::setKeepCredentials(bool keep) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_keepCredentials != keep) {
        m_keepCredentials = keep;
        m_changed = true;
    }
}

bool WorkingConnectionList::keepsCredentials() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keepCredentials;
}

bool WorkingConnectionList::addToFront(const ProxyInfo* info) {
    if (!info || !isWritableField(info->host) || !isWritableField(info->domain))
        return false;
    ProxyInfo copy(*info);
    std::lock_guard<std::mutex> lock(m_mutex);
    int existing = indexOfLocked(&copy);
    if (existing >= 0)
        m_entries.erase(m_entries.begin() + existing);
    m_entries.insert(m_entries.begin(), std::move(copy));
    if (static_cast<int>(m_entries.size()) > MaxEntries)
        m_entries.resize(MaxEntries);
    m_changed = true;
    return true;
}

void WorkingConnectionList::remove(const ProxyInfo* info) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int index = indexOfLocked(info);
    if (index >= 0) {
        m_entries.erase(m_entries.begin() + index);
        m_changed = true;
    }
}

void WorkingConnectionList::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_changed = true;
}

int WorkingConnectionList::indexOfLocked(const ProxyInfo* info) const {
    if (!info)
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].equals(info))
            return static_cast<int>(i);
    return -1;
}

int WorkingConnectionList::indexOf(const ProxyInfo* info) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return indexOfLocked(info);
}

std::optional<ProxyInfo> WorkingConnectionList::at(int index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return std::nullopt;
    return m_entries[static_cast<size_t>(index)];
}

int WorkingConnectionList::count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_entries.size());
}

bool WorkingConnectionList::isChanged() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changed;
}

void WorkingConnectionList::resetCursor() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cursor = 0;
}

std::optional<ProxyInfo> WorkingConnectionList::first() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_entries.empty()) {
        m_cursor = 0;
        return std::nullopt;
    }
    m_cursor = 1;
    return m_entries[0];
}

bool WorkingConnectionList::hasNext() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_entries.empty() && m_cursor < static_cast<int>(m_entries.size());
}

std::optional<ProxyInfo> WorkingConnectionList::next() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_cursor < 0 || m_cursor >= static_cast<int>(m_entries.size()))
        return std::nullopt;
    return m_entries[static_cast<size_t>(m_cursor++)];
}

} // namespace velmio
