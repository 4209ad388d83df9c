#pragma once
// LanguageManager: the languages the user interface offers and the one in use.
//
// The list comes from the resource ":/languages/Languages.txt": UTF-8, an optional byte
// order mark, lines separated by CR LF. Each line holds the code, the native name and the
// English name separated by blanks, "_" standing for a blank inside a name; a line starting
// with "#" is switched off; the first empty line ends the list. The translation of code xx
// is ":/languages/jux_xx.qm" (built from resources/translations). English has no file:
// choosing it (or a language whose file is missing) leaves the program's own English texts.
// English's own plural forms (":/languages/en_plurals.qm": "1 file", "3 files" for "%n
// file(s)") are installed whenever no translation is. A translation that renders
// "QT_LAYOUT_DIRECTION" (context QGuiApplication) as "RTL" lays the windows out from right
// to left.
//
// GUI thread only: installing a translator sends a language-change event to every widget.
// Nothing throws.

#include "app/core/languages/LanguageEntry.h"

#include <QList>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace velmio {

class ConfigurationManager;

class LanguageManager {
public:
    static constexpr const char* ListPath = ":/languages/Languages.txt";
    static constexpr const char* TranslationPrefix = ":/languages/jux_";
    static constexpr const char* EnglishPluralsPath = ":/languages/en_plurals.qm";
    // A list larger than this is not read.
    static constexpr qint64 MaxListSize = 256 * 1024;

    // listPath and translationPrefix may name other places (tests).
    explicit LanguageManager(const QString& listPath = QString::fromLatin1(ListPath),
                             const QString& translationPrefix = QString::fromLatin1(TranslationPrefix));
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // Builds the list (empty when the file cannot be read); the current index becomes 0.
    void load();
    const QList<LanguageEntry>& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }

    // The desktop's languages in the user's order, as desktop programs take them: each entry
    // of the LANGUAGE environment variable's list ("ca_ES@valencia:ca:es"), then the locale
    // of LC_ALL, else LC_MESSAGES, else LANG. Codesets and modifiers are dropped ("ca_ES.UTF-8"
    // is ca_ES); entries that name no language (C, POSIX, codes Qt does not know) are left
    // out, and a list longer than MaxDesktopLanguages is cut there. When the messages locale
    // is C or POSIX (LC_ALL=C; nothing set at all counts as C) LANGUAGE is not read, as the
    // desktop's programs (gettext) do not read it then; C.UTF-8 is a locale of its own, and
    // they read it there.
    static QList<QLocale> desktopLanguages();
    static QList<QLocale> desktopLanguages(const QByteArray& languageList, const QByteArray& messagesLocale);
    static constexpr int MaxDesktopLanguages = 32;

    // The index of LANGUAGE when an entry has exactly that code; otherwise the desktop's
    // (defaultLanguageIndex), which is then stored as LANGUAGE when valid.
    int languageFromSettings(ConfigurationManager& config, const QList<QLocale>& languages = desktopLanguages()) const;
    int languageFromSettings(ConfigurationManager& config, const QLocale& locale) const {
        return languageFromSettings(config, QList<QLocale>{locale});
    }
    // The entry of the first of the languages that the list has (its fallbacks a user lists
    // after a language the list lacks: "ca:es" is Spanish); English when it has none of them;
    // else -1. A locale's entry is the one whose code is the locale's: its two-letter language
    // code, but "tw" for traditional Chinese (the Hant script, else Taiwan, Hong Kong or
    // Macao), "zh" for other Chinese, "ptp" for Portuguese of Portugal, "pt" for other
    // Portuguese and "no" for Norwegian Bokmål and Nynorsk; else the first entry whose display
    // name holds the English name of the locale's language, ignoring case. The C locale names
    // no language.
    int defaultLanguageIndex(const QList<QLocale>& languages = desktopLanguages()) const;
    int defaultLanguageIndex(const QLocale& locale) const { return defaultLanguageIndex(QList<QLocale>{locale}); }

    // Switches to the entry: removes the current translators and installs the entry's
    // translation when it loads, with Qt's own translation for that language when the system
    // has it (its file and colour dialogs), and makes the language's locale Qt's default
    // (QLocale(), the form numbers are shown in; English when no translation loads; the
    // default it replaced comes back when the manager is destroyed). False (nothing changes)
    // for an index outside the list. Does not write LANGUAGE.
    bool setLanguage(int index);
    int languageIndex() const { return m_current; }
    // Whether a translation is installed now (English's plural forms are not one).
    bool isTranslated() const { return m_installed; }

private:
    // The entry of the locale's language, -1 when the list lacks it.
    int indexOf(const QLocale& locale) const;

    QString m_listPath;
    QString m_translationPrefix;
    QList<LanguageEntry> m_entries;
    QTranslator m_translator;
    QTranslator m_qtTranslator; // Qt's own texts, when the system has them for the language
    QTranslator m_englishPlurals;
    // Qt's default locale before the first language was set, given back at the end.
    std::optional<QLocale> m_desktopLocale;
    bool m_installed = false;
    bool m_qtInstalled = false;
    bool m_pluralsInstalled = false;
    int m_current = 0;
};

} // namespace velmio
