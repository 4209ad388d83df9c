#pragma once
// Setting: one value of config.ini, declared once (Settings.h): where it lives (its group,
// subgroup and key, the file's own texts) and what it reads as while the file does not hold
// it. It is read and written only through ConfigurationManager::get and set, so no reader
// can give another default or spell the key another way. SecretSetting: a credential,
// stored encrypted, empty while the file does not hold it.
//
// Constants only; any thread may read them.

#include <QString>

namespace velmio {

struct SettingPath {
    const char* group;    // null: outside any group
    const char* subgroup; // null: directly in the group
    const char* key;

    // "group/subgroup/key", as QSettings names the value.
    QString text() const {
        QString path;
        for (const char* part : {group, subgroup})
            if (part)
                path += QLatin1String(part) + QLatin1Char('/');
        return path + QLatin1String(key);
    }
    bool operator==(const SettingPath& other) const { return text() == other.text(); }
};

// The type a default is written in: texts as constants.
template <typename T>
struct SettingDefault {
    using Type = T;
};
template <>
struct SettingDefault<QString> {
    using Type = const char*;
};

template <typename T>
struct Setting {
    SettingPath path;
    typename SettingDefault<T>::Type defaultValue;
};

struct SecretSetting {
    SettingPath path;
};

} // namespace velmio
