#include "tests/support/CoreTestSupport.h"

#include "app/core/languages/LanguageManager.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTranslator>

#include <optional>

using namespace velmio;
using velmio::test::fileBytes;
using velmio::test::ScopedEnv;
using velmio::test::TempHome;
using velmio::test::writeBytes;

namespace {

int indexOfCode(const LanguageManager& languages, const char* code) {
    for (int i = 0; i < languages.count(); ++i)
        if (languages.entries()[i].code == QLatin1String(code))
            return i;
    return -1;
}

ConfigurationManager::Options configurationOptionsIn(const TempHome& home) {
    ConfigurationManager::Options options;
    options.installation = InstallationSettings::load(home / QStringLiteral("none.ini"));
    return options;
}

} // namespace

TEST(Languages, ShippedListOffersThirtySixLanguages) {
    LanguageManager languages; // makes the library's resources available
    QByteArray raw = fileBytes(QString::fromLatin1(LanguageManager::ListPath));
    ASSERT_TRUE(raw.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(raw.count("\r\n"), 45);
    EXPECT_EQ(raw.count('\n'), 45);
    EXPECT_FALSE(raw.endsWith("\n"));

    languages.load();
    ASSERT_EQ(languages.count(), 36);
    EXPECT_EQ(languages.entries().first().code, QStringLiteral("ar"));
    EXPECT_EQ(languages.entries().last().code, QStringLiteral("vi"));
    EXPECT_EQ(indexOfCode(languages, "fi"), -1);
    int indonesian = indexOfCode(languages, "id");
    ASSERT_GE(indonesian, 0);
    EXPECT_EQ(languages.entries()[indonesian].displayName, QStringLiteral("Bahasa Indonesia (Indonesian)"));
    int portugal = indexOfCode(languages, "ptp");
    ASSERT_GE(portugal, 0);
    EXPECT_EQ(languages.entries()[portugal].translationPath, QStringLiteral(":/languages/jux_ptp.qm"));

    EXPECT_TRUE(languages.setLanguage(portugal));
    EXPECT_TRUE(languages.isTranslated());
    EXPECT_TRUE(languages.setLanguage(indexOfCode(languages, "en"))); // English has no file
    EXPECT_FALSE(languages.isTranslated());
    EXPECT_TRUE(languages.setLanguage(portugal));
    EXPECT_FALSE(languages.setLanguage(languages.count()));
    EXPECT_FALSE(languages.setLanguage(-1));
    EXPECT_EQ(languages.languageIndex(), portugal);
}

TEST(Languages, ListLinesAreReadByTheirRules) {
    TempHome home;
    const QString list = home / QStringLiteral("Languages.txt");
    ASSERT_TRUE(writeBytes(list, "\xEF\xBB\xBF"
                                 "xx Native_Name English_Name\r\n"
                                 "  #fi Suomi Finnish\r\n"
                                 "two fields\r\n"
                                 "yy  Ýý   Why  \r\n"
                                 "\r\n"
                                 "zz After Empty"));
    LanguageManager languages(list, QStringLiteral("/nowhere/jux_"));
    languages.load();
    ASSERT_EQ(languages.count(), 2);
    EXPECT_EQ(languages.entries()[0].displayName, QStringLiteral("Native Name (English Name)"));
    EXPECT_EQ(languages.entries()[0].translationPath, QStringLiteral("/nowhere/jux_xx.qm"));
    EXPECT_EQ(languages.entries()[1].displayName, QStringLiteral("Ýý (Why)"));

    LanguageManager missing(home / QStringLiteral("absent.txt"));
    missing.load();
    EXPECT_EQ(missing.count(), 0);
    EXPECT_FALSE(missing.setLanguage(0));
}

TEST(Languages, TheChoiceFollowsTheSettingElseTheLocale) {
    TempHome home;
    ConfigurationManager config(configurationOptionsIn(home));
    LanguageManager languages;
    languages.load();

    EXPECT_EQ(languages.languageFromSettings(config, QLocale(QLocale::German, QLocale::Germany)),
              indexOfCode(languages, "de"));
    EXPECT_EQ(config.get(Settings::LANGUAGE), QStringLiteral("de"));

    config.set(Settings::LANGUAGE, QString());
    EXPECT_EQ(languages.languageFromSettings(config, QLocale(QLocale::Zulu)), indexOfCode(languages, "en"));
    EXPECT_EQ(config.get(Settings::LANGUAGE), QStringLiteral("en"));

    config.set(Settings::LANGUAGE, QStringLiteral("ptp"));
    EXPECT_EQ(languages.languageFromSettings(config, QLocale(QLocale::German)), indexOfCode(languages, "ptp"));
    config.set(Settings::LANGUAGE, QStringLiteral("PTP")); // codes compare exactly
    EXPECT_EQ(languages.languageFromSettings(config, QLocale(QLocale::French)), indexOfCode(languages, "fr"));
}

// The desktop's locale picks the list's file by language, script and country; a language
// the list does not switch on starts in English.
TEST(Languages, TheLocaleChoosesByLanguageScriptAndCountry) {
    LanguageManager languages;
    languages.load();
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"},      {"fr_CA", "fr"},      {"en_GB", "en"}, {"zh_CN", "zh"},
        {"zh_SG", "zh"}, {"zh-Hans", "zh"},    {"zh-Hans-HK", "zh"}, {"zh_TW", "tw"}, {"zh_HK", "tw"},
        {"zh_MO", "tw"}, {"zh-Hant", "tw"},    {"zh-Hant-CN", "tw"}, {"pt_BR", "pt"}, {"pt", "pt"},
        {"pt_AO", "pt"}, {"pt_PT", "ptp"},     {"nb_NO", "no"},      {"nn_NO", "no"}, {"no", "no"},
        {"sr_RS", "sr"}, {"sr-Latn-RS", "sr"}, {"bs_BA", "bs"},      {"hr_HR", "hr"}, {"ms_MY", "ms"},
        {"id_ID", "id"}, {"ko_KR", "ko"},      {"ar_EG", "ar"},      {"fi_FI", "en"}, {"he_IL", "en"},
        {"zu_ZA", "en"},
    };
    for (const auto& c : cases) {
        const int index = languages.defaultLanguageIndex(QLocale(QString::fromLatin1(c.locale)));
        ASSERT_GE(index, 0) << c.locale;
        EXPECT_EQ(languages.entries()[index].code, QLatin1String(c.code)) << c.locale;
    }
}

// A user who lists fallbacks in LANGUAGE starts in the first of them the list offers, in the
// order listed: Catalan, Galician, Basque and Finnish are not offered, Spanish and German
// are. After the list comes the messages locale (LC_ALL, else LC_MESSAGES, else LANG).
TEST(Languages, TheDesktopsFallbacksAreTakenInTheirOrder) {
    LanguageManager languages;
    languages.load();
    const struct {
        const char* language;
        const char* messages;
        const char* code;
    } cases[] = {
        {"ca:es", "", "es"},
        {"gl:es", "", "es"},
        {"eu:es", "", "es"},
        {"fi:de", "", "de"},
        {"ca_ES@valencia:ca:es", "", "es"},
        {"ca:es:de", "", "es"},
        {"de:es", "", "de"},
        {"sr@latin:ru", "", "sr"},
        {"fi", "sv_SE.UTF-8", "sv"},
        {"", "pt_PT.UTF-8@euro", "ptp"},
        {"C:xx::POSIX", "fr_FR.UTF-8", "fr"},
        {"fi:gl", "C.UTF-8", "en"},
        {"", "", "en"},
        // Under the C locale the desktop's programs start in English, whatever LANGUAGE says;
        // C.UTF-8 is not C to them.
        {"de:fr", "C", "en"},
        {"de", "POSIX", "en"},
        {"de", "C.UTF-8", "de"},
    };
    for (const auto& c : cases) {
        const int index = languages.defaultLanguageIndex(LanguageManager::desktopLanguages(c.language, c.messages));
        ASSERT_GE(index, 0) << c.language << " / " << c.messages;
        EXPECT_EQ(languages.entries()[index].code, QLatin1String(c.code)) << c.language << " / " << c.messages;
    }

    // As the program reads them from its environment, LC_ALL before LANG.
    ScopedEnv language("LANGUAGE", std::string("gl:eu:it"));
    ScopedEnv all("LC_ALL", std::string("ja_JP.UTF-8"));
    ScopedEnv lang("LANG", std::string("de_DE.UTF-8"));
    const QList<QLocale> desktop = LanguageManager::desktopLanguages();
    ASSERT_EQ(desktop.size(), 4);
    EXPECT_EQ(desktop.last().language(), QLocale::Japanese);
    EXPECT_EQ(languages.entries()[languages.defaultLanguageIndex(desktop)].code, QStringLiteral("it"));
    // LC_ALL=C, and no locale set at all: LANGUAGE's Italian is not taken.
    auto fromEnvironment = [&languages] {
        return languages.entries()[languages.defaultLanguageIndex(LanguageManager::desktopLanguages())].code;
    };
    {
        ScopedEnv c("LC_ALL", std::string("C"));
        EXPECT_EQ(fromEnvironment(), QStringLiteral("en"));
    }
    {
        ScopedEnv noAll("LC_ALL", std::nullopt);
        ScopedEnv noMessages("LC_MESSAGES", std::nullopt);
        ScopedEnv noLang("LANG", std::nullopt);
        EXPECT_EQ(fromEnvironment(), QStringLiteral("en"));
    }
}

// A list whose codes are not the locale's still finds the language by its English name.
TEST(Languages, AListWithOtherCodesMatchesByName) {
    TempHome home;
    const QString list = home / QStringLiteral("Languages.txt");
    ASSERT_TRUE(writeBytes(list, "eng English English\r\nger Deutsch German\r\nbr Português Portuguese"));
    LanguageManager languages(list, QStringLiteral("/nowhere/jux_"));
    languages.load();
    EXPECT_EQ(languages.defaultLanguageIndex(QLocale(QStringLiteral("de_CH"))), 1);
    EXPECT_EQ(languages.defaultLanguageIndex(QLocale(QStringLiteral("pt_PT"))), 2);
    EXPECT_EQ(languages.defaultLanguageIndex(QLocale(QStringLiteral("ja_JP"))), 0);
}

// A system on the C locale (LANG=C, as on servers and fresh machines) names no language: its
// name "C" is not looked for inside the names of the list (it would pick "Arabic").
TEST(Languages, TheCLocaleStartsInEnglish) {
    LanguageManager languages;
    languages.load();
    EXPECT_EQ(languages.defaultLanguageIndex(QLocale::c()), indexOfCode(languages, "en"));
    EXPECT_EQ(languages.defaultLanguageIndex(QLocale(QLocale::AnyLanguage)), indexOfCode(languages, "en"));
}

TEST(Languages, AnInstalledTranslationTranslates) {
    int argc = 1;
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    // The test program's own application object, when it has one.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);

    TempHome home;
    const QString list = home / QStringLiteral("Languages.txt");
    ASSERT_TRUE(writeBytes(list, "en English English\r\nde Deutsch German"));
    LanguageManager languages(list, QStringLiteral(VELMIO_TEST_TRANSLATIONS "/jux_"));
    languages.load();
    ASSERT_EQ(languages.count(), 2);

    EXPECT_TRUE(languages.setLanguage(1));
    EXPECT_TRUE(languages.isTranslated());
    EXPECT_EQ(QCoreApplication::translate("LanguageManagerTest", "Good morning"), QStringLiteral("Guten Morgen"));

    EXPECT_TRUE(languages.setLanguage(0)); // English: no file, back to the program's own text
    EXPECT_FALSE(languages.isTranslated());
    EXPECT_EQ(QCoreApplication::translate("LanguageManagerTest", "Good morning"), QStringLiteral("Good morning"));
}

TEST(Languages, EveryListedLanguageShipsItsTranslationAndDirection) {
    LanguageManager languages;
    QByteArray raw = fileBytes(QString::fromLatin1(LanguageManager::ListPath));
    const QStringList rightToLeft = {QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                     QStringLiteral("ur")};
    int files = 0;
    // Switched-off lines too: their files ship for the day they are switched on.
    for (const QByteArray& line : raw.mid(3).split('\n')) {
        QString code = QString::fromUtf8(line).trimmed().section(QLatin1Char(' '), 0, 0);
        code.remove(QLatin1Char('#'));
        QTranslator translator;
        const QString path = QString::fromLatin1(LanguageManager::TranslationPrefix) + code + QLatin1String(".qm");
        if (code == QLatin1String("en")) {
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ASSERT_TRUE(translator.load(path)) << qPrintable(code);
        ++files;
        EXPECT_EQ(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                  rightToLeft.contains(code) ? QStringLiteral("RTL") : QStringLiteral("LTR"))
            << qPrintable(code);
    }
    EXPECT_EQ(files, 45);
}

TEST(Languages, ARightToLeftLanguageTurnsTheLayout) {
    ASSERT_TRUE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    LanguageManager languages;
    languages.load();
    ASSERT_TRUE(languages.setLanguage(indexOfCode(languages, "ar")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_TRUE(languages.setLanguage(indexOfCode(languages, "de")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    ASSERT_TRUE(languages.setLanguage(indexOfCode(languages, "ar")));
    ASSERT_TRUE(languages.setLanguage(indexOfCode(languages, "en")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}
