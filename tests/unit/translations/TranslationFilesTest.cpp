// What a native reader of each translation would catch and a mechanical check can see:
// a placeholder, tag or token lost or added; two different texts of one form or menu
// (one translation context) shown alike; quotation marks or brackets of another script.

#include "TsFiles.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <string>

namespace {

using velmio::test::TsFile;
using velmio::test::TsMessage;

const QList<TsFile>& files() { return velmio::test::translationFiles(); }

std::string quoted(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::string quotedText = "'";
    quotedText += shown.toStdString();
    quotedText += "'";
    return quotedText;
}

// A menu entry's or button's text as the user reads it: without its accelerator marks.
QString shownText(QString text) {
    static const QRegularExpression accelerator(QStringLiteral("&(?=[^&\\s])"));
    return text.replace(accelerator, QString()).trimmed();
}

// The checks below read every file; a path or parse fault must not let them pass on nothing.
TEST(TranslationFiles, AllFilesAreRead) {
    ASSERT_EQ(files().size(), 45);
    for (const TsFile& file : files())
        EXPECT_EQ(file.messages.size(), files().first().messages.size()) << file.code.toStdString();
    EXPECT_GT(files().first().messages.size(), 400);
}

// Every %1, %n, <token>, [token], tag and entity of the source stands in the translation as
// often as in the source; a plural form may say its count in words instead of %n ("one
// file", the Arabic dual).
TEST(TranslationFiles, PlaceholdersTagsAndTokensAreKept) {
    static const QRegularExpression marker(QStringLiteral("%[0-9n]|<[^<>\\s][^<>]*>|\\[[a-z0-9_]+\\]|&[a-z]+;"));
    auto markers = [](const QString& text) {
        QMap<QString, int> found;
        for (auto it = marker.globalMatch(text); it.hasNext();)
            ++found[it.next().captured()];
        return found;
    };
    for (const TsFile& file : files()) {
        for (const TsMessage& message : file.messages) {
            const QMap<QString, int> wanted = markers(message.source);
            for (const QString& form : message.forms) {
                QMap<QString, int> found = markers(form);
                if (message.numerus && wanted.contains(QStringLiteral("%n")) && !found.contains(QStringLiteral("%n")))
                    found[QStringLiteral("%n")] = wanted.value(QStringLiteral("%n"));
                EXPECT_EQ(found, wanted) << file.code.toStdString() << ": " << quoted(message.source) << " as "
                                         << quoted(form);
            }
        }
    }
}

// Two different texts of one form or menu that read alike in a language leave its user
// unable to tell them apart (two entries "Ploča" in one menu). Plural messages are left
// out (one hour, two hours), as are the texts below that say the same thing in two places.
TEST(TranslationFiles, NoTwoTextsOfOneFormReadAlike) {
    const QList<QSet<QString>> sameMeaning = {
        {QStringLiteral("Remote keyboard and mouse control has been disabled."),
         QStringLiteral("Remote keyboard and mouse control disabled.")},
        {QStringLiteral("Taskbar & System Windows"), QStringLiteral("Taskbar and System windows")},
        // Qt's file dialog: a tool button and its tool tip, and entries of two different menus
        // (the file list's and the side bar's).
        {QStringLiteral("Back"), QStringLiteral("Go back")},
        {QStringLiteral("Forward"), QStringLiteral("Go forward")},
        {QStringLiteral("Create New Folder"), QStringLiteral("Create a New Folder"), QStringLiteral("New Folder"),
         QStringLiteral("&New Folder")},
        {QStringLiteral("&Delete"), QStringLiteral("Remove")},
    };
    auto meanTheSame = [&sameMeaning](const QString& a, const QString& b) {
        for (const QSet<QString>& group : sameMeaning)
            if (group.contains(a) && group.contains(b))
                return true;
        return false;
    };
    for (const TsFile& file : files()) {
        QHash<QString, QString> sourceOf; // context + shown translation -> source
        for (const TsMessage& message : file.messages) {
            if (message.numerus)
                continue;
            const QString shown = shownText(message.forms.value(0));
            const QString key = message.context + QLatin1Char('\x1F') + shown;
            const auto it = sourceOf.constFind(key);
            if (it == sourceOf.constEnd()) {
                sourceOf.insert(key, message.source);
                continue;
            }
            if (shownText(*it) != shownText(message.source) && !meanTheSame(*it, message.source))
                ADD_FAILURE() << file.code.toStdString() << ": " << message.context.toStdString() << ": " << quoted(*it)
                              << " and " << quoted(message.source) << " both read " << quoted(shown);
        }
    }
}

// Each language quotes with its own marks: pairs of opening and closing signs, taken in the
// order they stand. ASCII quotes and parentheses, apostrophes and single quotation marks
// are left out: they serve every script.
TEST(TranslationFiles, QuotationMarksAndBracketsAreTheLanguagesOwn) {
    const QString marks = QStringLiteral("«»‹›„“”「」『』《》〈〉【】（）＂");
    const QString cjk = QStringLiteral("（）【】");
    const QHash<QString, QString> pairs = {
        {QStringLiteral("af"), QStringLiteral("“”„”")},
        {QStringLiteral("ar"), QStringLiteral("«»“”")},
        {QStringLiteral("bg"), QStringLiteral("„“«»")},
        {QStringLiteral("bs"), QStringLiteral("„“„”»«")},
        {QStringLiteral("ca"), QStringLiteral("«»“”")},
        {QStringLiteral("cs"), QStringLiteral("„“»«")},
        {QStringLiteral("da"), QStringLiteral("»«„“””")},
        {QStringLiteral("de"), QStringLiteral("„“»«")},
        {QStringLiteral("el"), QStringLiteral("«»“”")},
        {QStringLiteral("es"), QStringLiteral("«»“”")},
        {QStringLiteral("et"), QStringLiteral("„“„”«»")},
        {QStringLiteral("fa"), QStringLiteral("«»")},
        {QStringLiteral("fi"), QStringLiteral("””»»")},
        {QStringLiteral("fr"), QStringLiteral("«»“”")},
        {QStringLiteral("gu"), QStringLiteral("“”")},
        {QStringLiteral("he"), QStringLiteral("„”””“”")},
        {QStringLiteral("hi"), QStringLiteral("“”")},
        {QStringLiteral("hr"), QStringLiteral("„“„”»«")},
        {QStringLiteral("hu"), QStringLiteral("„”»«")},
        {QStringLiteral("id"), QStringLiteral("“”")},
        {QStringLiteral("it"), QStringLiteral("«»“”")},
        {QStringLiteral("ja"), QStringLiteral("「」『』") + cjk},
        {QStringLiteral("ko"), QStringLiteral("“”「」『』《》〈〉")},
        {QStringLiteral("lv"), QStringLiteral("“”„“«»")},
        {QStringLiteral("ms"), QStringLiteral("“”")},
        {QStringLiteral("mt"), QStringLiteral("“”")},
        {QStringLiteral("nl"), QStringLiteral("“”„”")},
        {QStringLiteral("nn"), QStringLiteral("«»“”")},
        {QStringLiteral("no"), QStringLiteral("«»“”")},
        {QStringLiteral("pl"), QStringLiteral("„”«»»«")},
        {QStringLiteral("pt"), QStringLiteral("“”«»")},
        {QStringLiteral("ptp"), QStringLiteral("«»“”")},
        {QStringLiteral("ro"), QStringLiteral("„”«»")},
        {QStringLiteral("ru"), QStringLiteral("«»„“")},
        {QStringLiteral("sk"), QStringLiteral("„“»«")},
        {QStringLiteral("sr"), QStringLiteral("„“„”»«")},
        {QStringLiteral("sv"), QStringLiteral("””»»")},
        {QStringLiteral("sw"), QStringLiteral("“”")},
        {QStringLiteral("th"), QStringLiteral("“”")},
        {QStringLiteral("tr"), QStringLiteral("“”")},
        {QStringLiteral("tw"), QStringLiteral("「」『』《》〈〉") + cjk},
        {QStringLiteral("uk"), QStringLiteral("«»„“")},
        {QStringLiteral("ur"), QStringLiteral("«»“”")},
        {QStringLiteral("vi"), QStringLiteral("“”")},
        {QStringLiteral("zh"), QStringLiteral("“”《》〈〉") + cjk},
    };
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    for (const TsFile& file : files()) {
        ASSERT_TRUE(pairs.contains(file.code)) << file.code.toStdString();
        const QString own = pairs.value(file.code);
        for (const TsMessage& message : file.messages) {
            for (QString form : message.forms) {
                form.remove(tag);
                QString found;
                for (QChar c : form)
                    if (marks.contains(c))
                        found += c;
                bool fine = found.size() % 2 == 0;
                for (int i = 0; fine && i < found.size(); i += 2) {
                    bool known = false;
                    for (int j = 0; j < own.size(); j += 2)
                        known = known || (own[j] == found[i] && own[j + 1] == found[i + 1]);
                    fine = known;
                }
                EXPECT_TRUE(fine) << file.code.toStdString() << ": " << quoted(message.source) << " as "
                                  << quoted(form);
            }
        }
    }
}

// French puts a non-breaking space before ? ! : ; and the closing guillemet and after the
// opening one: at an ordinary space the line may break and leave the sign alone at the start
// of the next line.
TEST(TranslationFiles, FrenchKeepsItsSignsOnTheirLine) {
    static const QRegularExpression looseSign(QStringLiteral(" [?!:;\\x{00BB}]|\\x{00AB} "));
    for (const TsFile& file : files()) {
        if (file.code != QLatin1String("fr"))
            continue;
        for (const TsMessage& message : file.messages)
            for (const QString& form : message.forms)
                EXPECT_FALSE(form.contains(looseSign)) << quoted(message.source) << " as " << quoted(form);
    }
}

// Slips a native reader found, as a table: in the language, the text's translation (also
// where it labels a line of a longer text) holds the right word and not the wrong one (a
// person's name is not the name of a thing).
TEST(TranslationFiles, WordsNativeReadersCorrected) {
    struct Case {
        const char* code;
        const char* source;
        const char* wrong;
        const char* right;
    };
    const Case cases[] = {
        {"pl", "Your Name", "nazwa", "imię"},
        {"tw", "Your Name", "名稱", "姓名"},
        {"tw", "Please enter your name.", "名稱", "姓名"},
        {"pl", "Please enter your name.", "nazwę", "imię"},
    };
    int seen = 0;
    for (const Case& c : cases)
        for (const TsFile& file : files()) {
            if (file.code != QLatin1String(c.code))
                continue;
            for (const TsMessage& message : file.messages) {
                // The text alone, or as a line's label inside a longer text.
                const QString source = QString::fromUtf8(c.source);
                if (message.source != source && !message.source.contains(QLatin1Char('\n') + source + QLatin1Char(':')))
                    continue;
                ++seen;
                for (const QString& form : message.forms) {
                    EXPECT_FALSE(form.contains(QString::fromUtf8(c.wrong))) << c.code << ": " << quoted(form);
                    EXPECT_TRUE(form.contains(QString::fromUtf8(c.right))) << c.code << ": " << quoted(form);
                }
            }
        }
    EXPECT_EQ(seen, 6) << "each text, and the session information's line for two of them";
}

// The button that applies the presenter's scale is a verb ("set", "apply"): read as the
// noun the settings pages are called by, it promises another window.
TEST(TranslationFiles, TheScalesSetButtonIsNotCalledSettings) {
    for (const TsFile& file : files()) {
        QSet<QString> settings;
        QString set;
        for (const TsMessage& message : file.messages) {
            if (message.source == QLatin1String("Settings"))
                settings.insert(shownText(message.forms.value(0)));
            else if (message.source == QLatin1String("Set") &&
                     message.context == QLatin1String("velmio::SessionSettingsWidget"))
                set = shownText(message.forms.value(0));
        }
        ASSERT_FALSE(set.isEmpty()) << file.code.toStdString();
        EXPECT_FALSE(settings.contains(set)) << file.code.toStdString() << ": " << quoted(set);
    }
}

// A language asks with one form of question mark: Japanese wrote "?" eleven times and "？"
// once. The ASCII sign, the full-width one and the Arabic one are told apart.
TEST(TranslationFiles, ALanguageAsksWithOneQuestionMark) {
    const QString forms = QStringLiteral("?\uFF1F\u061F");
    for (const TsFile& file : files()) {
        QMap<QChar, QString> firstUse; // each form, and a text it stands in
        for (const TsMessage& message : file.messages)
            for (const QString& form : message.forms)
                for (QChar c : form)
                    if (forms.contains(c) && !firstUse.contains(c))
                        firstUse.insert(c, form);
        QStringList uses;
        for (auto it = firstUse.constBegin(); it != firstUse.constEnd(); ++it)
            uses << QString(it.key()) + QLatin1String(" in ") + QString::fromStdString(quoted(it.value()));
        EXPECT_LE(firstUse.size(), 1) << file.code.toStdString() << ": "
                                      << uses.join(QLatin1String("; ")).toStdString();
    }
}

// A language writes its digits one way: the program's own numbers (counts, sizes, session
// IDs) come in Latin digits, so a translation that writes a number in the script's own
// digits ("۹") beside those mixes two forms on one screen.
TEST(TranslationFiles, DigitsAreWrittenOneWay) {
    static const QRegularExpression nativeDigit(QStringLiteral(
        "[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}\\x{0966}-\\x{096F}\\x{0AE6}-\\x{0AEF}\\x{0E50}-\\x{0E59}]"));
    static const QRegularExpression latinDigit(QStringLiteral("(?<![%\\w])[0-9]"));
    for (const TsFile& file : files()) {
        QString native, latin;
        for (const TsMessage& message : file.messages)
            for (const QString& form : message.forms) {
                if (native.isEmpty() && form.contains(nativeDigit))
                    native = form;
                if (latin.isEmpty() && form.contains(latinDigit))
                    latin = form;
            }
        EXPECT_TRUE(native.isEmpty() || latin.isEmpty())
            << file.code.toStdString() << ": " << quoted(native) << " beside " << quoted(latin);
    }
}

// Texts as native readers gave them: a button's tooltip that names what a click does, not
// the state it leaves ("Zoom activé" told a viewer whose picture is fitted that zoom was on);
// a user addressed without a gender where the language has one (Hebrew); a verb where a
// button acts; sentence case where the language writes it (Swahili); the lounge's duration
// joined by "and" (Arabic); a respectful plural (Hindi).
TEST(TranslationFiles, TextsNativeReadersGave) {
    struct Case {
        const char* code;
        const char* context;
        const char* source;
        const char* translation;
    };
    const char* const toolbar = "velmio::SessionToolbarPanel";
    const char* const organizer = "velmio::OrganizerSwitchRequestDialog";
    const char* const remote = "velmio::RemoteControlRequestDialog";
    const Case cases[] = {
        {"fr", toolbar, "Zoom On", "Activer le zoom"},
        {"fr", toolbar, "Zoom Off", "Désactiver le zoom"},
        {"es", toolbar, "Zoom On", "Activar zoom"},
        {"es", toolbar, "Zoom Off", "Desactivar zoom"},
        {"it", toolbar, "Zoom On", "Attiva zoom"},
        {"it", toolbar, "Zoom Off", "Disattiva zoom"},
        {"pt", toolbar, "Zoom On", "Ativar zoom"},
        {"pt", toolbar, "Zoom Off", "Desativar zoom"},
        {"ptp", toolbar, "Zoom On", "Ativar zoom"},
        {"ptp", toolbar, "Zoom Off", "Desativar zoom"},
        {"ro", toolbar, "Zoom On", "Activare zoom"},
        {"ro", toolbar, "Zoom Off", "Dezactivare zoom"},
        {"el", toolbar, "Zoom On", "Ενεργοποίηση ζουμ"},
        {"el", toolbar, "Zoom Off", "Απενεργοποίηση ζουμ"},
        {"lv", toolbar, "Zoom On", "Ieslēgt tālummaiņu"},
        {"lv", toolbar, "Zoom Off", "Izslēgt tālummaiņu"},
        {"mt", toolbar, "Zoom On", "Ixgħel iż-Zoom"},
        {"mt", toolbar, "Zoom Off", "Itfi ż-Zoom"},
        {"id", toolbar, "Zoom On", "Aktifkan Zoom"},
        {"id", toolbar, "Zoom Off", "Nonaktifkan Zoom"},
        {"ms", toolbar, "Zoom On", "Hidupkan Zum"},
        {"ms", toolbar, "Zoom Off", "Matikan Zum"},
        {"tr", toolbar, "Zoom On", "Yakınlaştırmayı Aç"},
        {"tr", toolbar, "Zoom Off", "Yakınlaştırmayı Kapat"},
        {"ca", toolbar, "Zoom On", "Activa el zoom"},
        {"ca", toolbar, "Zoom Off", "Desactiva el zoom"},
        {"sw", toolbar, "Zoom On", "Washa ukuzaji"},
        {"sw", toolbar, "Zoom Off", "Zima ukuzaji"},
        {"de", toolbar, "Zoom On", "Zoom einschalten"},
        {"de", toolbar, "Zoom Off", "Zoom ausschalten"},
        {"nl", toolbar, "Zoom On", "Zoom inschakelen"},
        {"nl", toolbar, "Zoom Off", "Zoom uitschakelen"},
        {"da", toolbar, "Zoom On", "Slå zoom til"},
        {"da", toolbar, "Zoom Off", "Slå zoom fra"},
        {"no", toolbar, "Zoom On", "Slå på zoom"},
        {"no", toolbar, "Zoom Off", "Slå av zoom"},
        {"nn", toolbar, "Zoom On", "Slå på zoom"},
        {"nn", toolbar, "Zoom Off", "Slå av zoom"},
        {"sv", toolbar, "Zoom On", "Slå på zoom"},
        {"sv", toolbar, "Zoom Off", "Stäng av zoom"},
        {"fi", toolbar, "Zoom On", "Ota zoomaus käyttöön"},
        {"fi", toolbar, "Zoom Off", "Poista zoomaus käytöstä"},
        {"hu", toolbar, "Zoom On", "Nagyítás bekapcsolása"},
        {"hu", toolbar, "Zoom Off", "Nagyítás kikapcsolása"},
        {"ja", toolbar, "Zoom On", "ズームをオンにする"},
        {"ja", toolbar, "Zoom Off", "ズームをオフにする"},
        {"af", toolbar, "Zoom On", "Skakel zoem aan"},
        {"af", toolbar, "Zoom Off", "Skakel zoem af"},
        {"he", "ParticipantEventHandlers", "You are the new session organizer.", "תפקיד המארגן של הפגישה הועבר אליך."},
        {"he", organizer,
         "You are the presenter and the session organizer. When you quit, the session ends for all participants.",
         "תפקידך בפגישה הוא מציג ומארגן. עזיבתך תסיים את הפגישה עבור כל המשתתפים."},
        {"he", organizer,
         "You are the session organizer. When you quit the session, you can end the session for all participants "
         "or switch the organizer role to somebody else.",
         "תפקידך בפגישה הוא מארגן. בעת עזיבת הפגישה, ניתן לסיים אותה עבור כל המשתתפים או להעביר את תפקיד המארגן "
         "למישהו אחר."},
        {"fa", remote, "Yes, give remote control", "بله، واگذاری کنترل از راه دور"},
        {"sw", remote, "Yes, give remote control", "Ndiyo, mpe udhibiti wa mbali"},
        {"tr", remote, "Yes, give remote control", "Evet, uzaktan kontrolü ver"},
        {"sw", "velmio::JoinSessionWidget", "Your Name", "Jina lako"},
        {"sw", "velmio::JoinSessionWidget", "Join Session", "Jiunge na kipindi"},
        {"sw", toolbar, "Quit Session", "Ondoka kipindini"},
        {"hi", organizer, "Organizer is quitting the session", "आयोजक सत्र छोड़ रहे हैं"},
        {"ar", "velmio::WaitingLoungeDialog", "%1 %2", "%1 و%2"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const TsFile& file : files()) {
            if (file.code != QLatin1String(c.code))
                continue;
            for (const TsMessage& message : file.messages) {
                if (message.context != QLatin1String(c.context) || message.source != QString::fromUtf8(c.source))
                    continue;
                found = true;
                EXPECT_EQ(message.forms.value(0).toStdString(), c.translation) << c.code << ": " << c.source;
            }
        }
        EXPECT_TRUE(found) << c.code << ": " << c.context << ": " << c.source;
    }
}

} // namespace
