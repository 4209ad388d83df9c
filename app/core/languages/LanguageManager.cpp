#include "app/core/languages/LanguageManager.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>

#include <optional>

// The language list is compiled into this library; a static library's resources are
// registered by hand.
static void registerCoreResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(core);
        return true;
    }();
    (void)registered;
}

// Qt lays the windows out from right to left when the installed translation renders this
// text as "RTL"; listed here so that it is part of every translation file.
//: "RTL" for a language written from right to left, otherwise "LTR".
[[maybe_unused]] static const char* const LayoutDirectionText = QT_TRANSLATE_NOOP("QGuiApplication",
                                                                                  "QT_LAYOUT_DIRECTION");

// The texts Qt puts on the standard buttons of message boxes and button boxes. Listed here so
// that every translation file carries them: Qt's own translations do not cover every language
// of the list, and ours is searched first.
[[maybe_unused]] static const char* const StandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
};

// The texts of Qt's own file dialog (choosing files to send, a folder, the whiteboard's Save):
// its labels, buttons, tool tips, menus, questions, the column heads of its file list and the
// kinds it names in them. The system carries Qt's translations of them for a part of the
// languages only; listed here, every language of the list has its own, searched before Qt's.
[[maybe_unused]] static const char* const FileDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "Save As"),
    QT_TRANSLATE_NOOP("QFileDialog", "Find Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileDialog", "Remove"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
};

namespace velmio {

LanguageManager::LanguageManager(const QString& listPath, const QString& translationPrefix)
    : m_listPath(listPath), m_translationPrefix(translationPrefix) {
    registerCoreResources();
}

LanguageManager::~LanguageManager() {
    if (m_desktopLocale)
        QLocale::setDefault(*m_desktopLocale);
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_pluralsInstalled)
        QCoreApplication::removeTranslator(&m_englishPlurals);
}

void LanguageManager::load() {
    m_current = 0;
    m_entries.clear();
    QFile file(m_listPath);
    if (file.size() > MaxListSize || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray content = file.readAll();
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    for (const QByteArray& raw : content.split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            break;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        QString native = fields[1].replace(QLatin1Char('_'), QLatin1Char(' '));
        QString english = fields[2].replace(QLatin1Char('_'), QLatin1Char(' '));
        LanguageEntry entry;
        entry.displayName = native + QLatin1String(" (") + english + QLatin1Char(')');
        entry.code = fields[0];
        entry.translationPath = m_translationPrefix + fields[0] + QLatin1String(".qm");
        m_entries.append(entry);
    }
}

namespace {

// A locale name as the environment writes it, without codeset and modifier; nullopt when it
// names no language.
std::optional<QLocale> namedLanguage(const QByteArray& name) {
    const QByteArray bare = name.split('.').first().split('@').first().trimmed();
    if (bare.isEmpty())
        return std::nullopt;
    QLocale locale(QString::fromLatin1(bare));
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    return locale;
}

} // namespace

QList<QLocale> LanguageManager::desktopLanguages(const QByteArray& languageList, const QByteArray& messagesLocale) {
    QList<QLocale> languages;
    // Under the C locale the desktop's programs ignore LANGUAGE and speak their own English.
    const QByteArray messages = messagesLocale.trimmed();
    QList<QByteArray> names;
    if (messages != "C" && messages != "POSIX")
        names = languageList.split(':');
    names.append(messagesLocale);
    for (const QByteArray& name : names) {
        if (languages.size() >= MaxDesktopLanguages)
            break;
        if (const std::optional<QLocale> language = namedLanguage(name))
            languages.append(*language);
    }
    return languages;
}

QList<QLocale> LanguageManager::desktopLanguages() {
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty())
        messages = "C"; // no locale set at all: the C locale
    return desktopLanguages(qgetenv("LANGUAGE"), messages);
}

int LanguageManager::languageFromSettings(ConfigurationManager& config, const QList<QLocale>& languages) const {
    QString code = config.get(Settings::LANGUAGE);
    for (int i = 0; i < count(); ++i)
        if (m_entries[i].code == code)
            return i;
    int index = defaultLanguageIndex(languages);
    if (index >= 0 && index < count())
        config.set(Settings::LANGUAGE, m_entries[index].code);
    return index;
}

// The list's code for a locale: the two-letter language code, except where the list
// keeps one file per script or country of a language (Chinese, Portuguese) or one file for
// several codes (Norwegian).
static QString listCodeFor(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        if (locale.script() == QLocale::SimplifiedHanScript)
            return QStringLiteral("zh");
        if (locale.script() == QLocale::TraditionalHanScript)
            return QStringLiteral("tw");
        switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macao:
            return QStringLiteral("tw");
        default:
            return QStringLiteral("zh");
        }
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Portugal ? QStringLiteral("ptp") : QStringLiteral("pt");
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return QStringLiteral("no");
    default:
        return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    }
}

int LanguageManager::indexOf(const QLocale& locale) const {
    // The C locale names no language ("C" would be found inside "Arabic").
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return -1;
    const QString code = listCodeFor(locale);
    for (int i = 0; i < count(); ++i)
        if (!code.isEmpty() && m_entries[i].code == code)
            return i;
    const QString language = QLocale::languageToString(locale.language());
    if (!language.isEmpty()) {
        for (int i = 0; i < count(); ++i)
            if (m_entries[i].displayName.contains(language, Qt::CaseInsensitive))
                return i;
    }
    return -1;
}

int LanguageManager::defaultLanguageIndex(const QList<QLocale>& languages) const {
    for (const QLocale& locale : languages) {
        const int index = indexOf(locale);
        if (index >= 0)
            return index;
    }
    for (int i = 0; i < count(); ++i)
        if (m_entries[i].displayName.contains(QLatin1String("English"), Qt::CaseInsensitive))
            return i;
    return -1;
}

bool LanguageManager::setLanguage(int index) {
    if (index < 0 || index >= count())
        return false;
    m_current = index;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qtTranslator);
        m_qtInstalled = false;
    }
    if (m_pluralsInstalled) {
        QCoreApplication::removeTranslator(&m_englishPlurals);
        m_pluralsInstalled = false;
    }
    if (!m_desktopLocale)
        m_desktopLocale = QLocale();
    if (!m_translator.load(m_entries[index].translationPath)) {
        // The program's own English texts, counted in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (m_englishPlurals.load(QString::fromLatin1(EnglishPluralsPath)))
            m_pluralsInstalled = QCoreApplication::installTranslator(&m_englishPlurals);
        return true;
    }
    // Numbers in the language's own form (QLocale()): its decimal sign in a size.
    QLocale::setDefault(QLocale(m_translator.language()));
    // Qt's own dialogs (file and colour choosers) from the translations Qt ships, where the
    // system has them for this language; installed first so that ours is searched first.
    if (m_qtTranslator.load(QLocale(m_translator.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return true;
}

} // namespace velmio
