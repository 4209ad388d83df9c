#include "foundation/unplaced/CRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace velmio {

namespace {

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Path parts joined by single backslashes, without empty parts. False for a control
// character, which the file's line format cannot hold in a section name.
bool normalizePath(const QString& path, QString& out) {
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    out = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
    return true;
}

QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

int hexDigit(QChar c) {
    ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads the quoted string that starts at line[pos]; pos ends after the closing quote.
bool readQuoted(const QString& line, int& pos, QString& out) {
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return false;
    out.clear();
    for (int i = pos + 1; i < line.size(); ++i) {
        QChar c = line[i];
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return true;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (++i >= line.size())
            return false;
        switch (line[i].unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'x': {
            int high = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            int low = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            if (high < 0 || low < 0)
                return false;
            out += QChar(static_cast<ushort>(high * 16 + low));
            i += 2;
            break;
        }
        default:
            out += line[i];
            break; // \\ and \" and anything else: the character itself
        }
    }
    return false;
}

} // namespace

CRegistry::CRegistry(Storage storage) {
    if (storage == Storage::UserFile)
        m_filePath = defaultFilePath();
    m_memory.push_back(Key());
}

CRegistry::CRegistry(const QString& iniPath) : m_filePath(iniPath) { m_memory.push_back(Key()); }

CRegistry::~CRegistry() { reset(); }

QString CRegistry::defaultFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            home = QDir::homePath();
        base = home + QLatin1String("/.config");
    }
    return base + QLatin1String("/Velmio/registry.ini");
}

bool CRegistry::reset() {
    m_currentPath.clear();
    return true;
}

// ---- the store ------------------------------------------------------------------------

CRegistry::Key* CRegistry::findKey(Store& store, const QString& path) {
    for (Key& key : store)
        if (sameName(key.path, path))
            return &key;
    return nullptr;
}

// A key exists when it has a section of its own or a key below it does.
bool CRegistry::keyExists(const Store& store, const QString& path) {
    if (path.isEmpty())
        return true;
    QString prefix = path + QLatin1Char('\\');
    for (const Key& key : store)
        if (sameName(key.path, path) || key.path.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

void CRegistry::parseStore(const QString& text, Store& store) {
    store.clear();
    store.push_back(Key());
    size_t section = 0; // index of the key being read, or skipped
    const size_t skipped = static_cast<size_t>(-1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            QString path;
            section = skipped;
            if (!normalizePath(line.mid(1, line.size() - 2), path))
                continue;
            Key* key = findKey(store, path);
            if (!key) {
                store.push_back(Key{path, {}});
                key = &store.back();
            }
            section = static_cast<size_t>(key - store.data());
            continue;
        }
        if (section == skipped)
            continue;

        Value value;
        int pos = 0;
        if (line.startsWith(QLatin1Char('@')))
            pos = 1;
        else if (!readQuoted(line, pos, value.name))
            continue;
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        ++pos;
        QString rest = line.mid(pos);
        if (rest.startsWith(QLatin1String("dword:"))) {
            QString digits = rest.mid(6);
            bool ok = digits.size() >= 1 && digits.size() <= 8;
            for (QChar c : digits)
                ok = ok && hexDigit(c) >= 0;
            if (!ok)
                continue;
            value.type = TypeDword;
            value.number = digits.toUInt(nullptr, 16);
        } else {
            if (rest.startsWith(QLatin1String("expand:"))) {
                value.type = TypeExpandString;
                pos += 7;
            }
            if (!readQuoted(line, pos, value.text) || pos != line.size())
                continue;
        }
        auto same = [&](const Value& v) { return sameName(v.name, value.name); };
        std::vector<Value>& values = store[section].values;
        auto found = std::find_if(values.begin(), values.end(), same);
        if (found != values.end())
            *found = value; // the later line wins
        else
            values.push_back(value);
    }
}

QString CRegistry::formatStore(const Store& store) {
    QString out;
    for (size_t k = 0; k < store.size(); ++k) {
        const Key& key = store[k];
        if (k > 0)
            out += QLatin1Char('[') + key.path + QLatin1String("]\n");
        for (const Value& v : key.values) {
            out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
            out += QLatin1Char('=');
            if (v.type == TypeDword)
                out += QStringLiteral("dword:%1").arg(v.number, 8, 16, QLatin1Char('0'));
            else
                out += (v.type == TypeExpandString ? QLatin1String("expand:") : QLatin1String("")) + quoted(v.text);
            out += QLatin1Char('\n');
        }
        if (!key.values.empty() || k > 0)
            out += QLatin1Char('\n');
    }
    return out;
}

// The store to work on: the object's own for Storage::Memory, otherwise the file read into
// scratch (a missing file is an empty store). Null, with lastError set, when the file cannot
// be read or is too large.
CRegistry::Store* CRegistry::openStore(Store& scratch) {
    if (m_filePath.isEmpty())
        return &m_memory;
    QFile file(m_filePath);
    if (!file.exists()) {
        scratch.assign(1, Key());
        return &scratch;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.error() == QFileDevice::PermissionsError ? EACCES : EIO;
        return nullptr;
    }
    if (file.size() > MaxFileSize) {
        m_lastError = EFBIG;
        return nullptr;
    }
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        m_lastError = EFBIG;
        return nullptr;
    }
    parseStore(QString::fromUtf8(bytes), scratch);
    return &scratch;
}

// Writes the store back (nothing to do, and no failure, for Storage::Memory): to a temporary file in the same
// folder that then replaces the old one, so a failed write leaves the old file intact.
bool CRegistry::commit(Store& store) {
    if (m_filePath.isEmpty())
        return true;
    QByteArray bytes = formatStore(store).toUtf8();
    if (bytes.size() > MaxFileSize) {
        m_lastError = EFBIG;
        return false;
    }
    QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_lastError = EACCES;
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_lastError = file.error() == QFileDevice::PermissionsError ? EACCES : EIO;
        return false;
    }
    return true;
}

// ---- operations -------------------------------------------------------------------------

bool CRegistry::openKey(const QString& path, bool create) {
    QString normalized;
    if (!normalizePath(path, normalized)) {
        m_lastError = EINVAL;
        return false;
    }
    if (normalized.isEmpty()) {
        m_currentPath.clear();
        return true;
    }
    Store scratch;
    Store* store = openStore(scratch);
    if (!store)
        return false;
    if (!keyExists(*store, normalized)) {
        if (!create) {
            m_lastError = ENOENT;
            return false;
        }
        store->push_back(Key{normalized, {}});
        if (!commit(*store))
            return false;
    }
    m_lastError = 0;
    m_currentPath = normalized;
    return true;
}

int CRegistry::valueType(const QString& name) {
    Store scratch;
    Store* store = openStore(scratch);
    if (!store)
        return TypeNone;
    Key* key = findKey(*store, m_currentPath);
    if (key) {
        for (const Value& v : key->values) {
            if (sameName(v.name, name)) {
                m_lastError = 0;
                return v.type;
            }
        }
    }
    m_lastError = ENOENT;
    return TypeNone;
}

QString CRegistry::readString(const QString& name, const QString& defaultValue) {
    Store scratch;
    Store* store = openStore(scratch);
    if (!store)
        return defaultValue;
    Key* key = findKey(*store, m_currentPath);
    if (key) {
        for (const Value& v : key->values) {
            if (!sameName(v.name, name))
                continue;
            if (v.type != TypeString && v.type != TypeExpandString) {
                m_lastError = EINVAL;
                return defaultValue;
            }
            if (v.text.size() > MaxStringLength) {
                m_lastError = EOVERFLOW;
                return defaultValue;
            }
            m_lastError = 0;
            qsizetype end = v.text.indexOf(QChar(0));
            return end < 0 ? v.text : v.text.left(end);
        }
    }
    m_lastError = ENOENT;
    return defaultValue;
}

bool CRegistry::setValue(const Value& value) {
    Store scratch;
    Store* store = openStore(scratch);
    if (!store)
        return false;
    if (!keyExists(*store, m_currentPath)) {
        m_lastError = ENOENT;
        return false;
    }
    Key* key = findKey(*store, m_currentPath);
    if (!key) { // so far only a parent of other keys
        store->push_back(Key{m_currentPath, {}});
        key = &store->back();
    }
    auto found = std::find_if(key->values.begin(), key->values.end(),
                              [&](const Value& v) { return sameName(v.name, value.name); });
    if (found != key->values.end()) {
        found->type = value.type;
        found->text = value.text;
        found->number = value.number;
    } else {
        key->values.push_back(value);
    }
    if (!commit(*store))
        return false;
    m_lastError = 0;
    return true;
}

bool CRegistry::writeString(const QString& name, const QString& value) {
    Value v;
    v.name = name;
    v.type = TypeString;
    v.text = value;
    return setValue(v);
}

bool CRegistry::writeDword(const QString& name, uint32_t value) {
    Value v;
    v.name = name;
    v.type = TypeDword;
    v.number = value;
    return setValue(v);
}

} // namespace velmio
