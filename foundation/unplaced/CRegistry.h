#pragma once
// Not placed in this configuration: the program finds its files through XDG folders, not this store.
// CRegistry: the current user's small store of keys and values, used to find where the
// installed program lives.
//
// Keys form a tree of paths whose parts are separated by backslashes ("Software\Velmio");
// key and value names compare without regard to case. Each key holds named values: strings
// (type 1) and 32-bit numbers (type 4); the empty name is the key's default value. The object
// remembers one current key path; every operation opens the store afresh, so no state but
// that path is held between calls.
//
// The store is an INI-style text file (UTF-8), by default "registry.ini" in the "Velmio"
// folder of the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config):
//
//     "RootValue"="text"                 values of the root, before any section
//     [Software\Velmio\App Paths\velmio]
//     @="/opt/velmio/bin/velmio"         @ is the default value
//     "Flags"=dword:0000002a
//
// Strings are quoted with backslash escapes (\\ \" \n \r \t \xHH). Lines that cannot be
// read are skipped (and not written back). Every change rewrites the whole file atomically;
// a file that cannot be read is never overwritten. With Storage::Memory the store lives in
// the object and is gone with it (for tests).
//
// No operation throws: failures give false, 0 or the default value, and lastError() holds
// an errno value (ENOENT for a missing key or value). One object is used by one thread at a
// time; objects on the same file in different threads or processes do not lock it (the
// last writer wins).

#include <QString>

#include <cstdint>
#include <vector>

namespace velmio {

class CRegistry {
public:
    enum class Storage { UserFile, Memory };

    static constexpr int TypeNone = 0;
    static constexpr int TypeString = 1;
    static constexpr int TypeExpandString = 2; // read like a string; only a hand-edited file has one
    static constexpr int TypeDword = 4;
    // Longest string readString() returns, in UTF-16 units.
    static constexpr int MaxStringLength = 254;
    // Largest store file read or written.
    static constexpr int64_t MaxFileSize = 4 * 1024 * 1024;

    explicit CRegistry(Storage storage = Storage::UserFile);
    explicit CRegistry(const QString& iniPath); // a store file of the caller's choice
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;
    virtual ~CRegistry();

    // "<config folder>/Velmio/registry.ini".
    static QString defaultFilePath();

    // The current path becomes empty (the root). Returns true.
    bool reset();
    // An empty path (or one of separators only) makes the root current and returns true.
    // Otherwise the key must exist, or with create it is made (with its parents); then it
    // becomes the current path. False (current path unchanged) when it is missing, when the
    // path holds a control character or when the store cannot be read or written.
    bool openKey(const QString& path, bool create);
    // TypeString, TypeExpandString or TypeDword; TypeNone when the current key or the value
    // is missing or the store cannot be read.
    int valueType(const QString& name);
    // The string value up to its first NUL character. defaultValue when the value is not a
    // string, is missing, or is longer than MaxStringLength.
    QString readString(const QString& name, const QString& defaultValue);
    // Set (create or replace) a value of the current key. False when the current key no
    // longer exists or the store cannot be read or written.
    bool writeString(const QString& name, const QString& value);
    bool writeDword(const QString& name, uint32_t value);

    QString currentPath() const { return m_currentPath; }
    int lastError() const { return m_lastError; }
    QString filePath() const { return m_filePath; } // empty for Storage::Memory

private:
    struct Value {
        QString name;
        int type = TypeString;
        QString text;
        uint32_t number = 0;
    };
    struct Key {
        QString path; // normalised; empty for the root
        std::vector<Value> values;
    };
    using Store = std::vector<Key>; // [0] is the root

    static void parseStore(const QString& text, Store& store);
    static QString formatStore(const Store& store);
    static Key* findKey(Store& store, const QString& path);
    static bool keyExists(const Store& store, const QString& path);
    Store* openStore(Store& scratch);
    bool commit(Store& store);
    bool setValue(const Value& value);

    QString m_filePath;
    Store m_memory;
    QString m_currentPath;
    int m_lastError = 0;
};

} // namespace velmio
