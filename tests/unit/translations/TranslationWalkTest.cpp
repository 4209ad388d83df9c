// The translation walk: every text the code hands to Qt's translation stands in the
// translation sources. lupdate (the translations_finished check) reads tr() and the calls
// whose context and text are written out; a call whose context is a variable or a constant
// it passes over in silence, so its text never reaches a translation file and shows in
// English in every language. The walk reads the program's sources for such calls:
// QCoreApplication::translate and the QT_TRANSLATE_NOOP marks with a written-out text must
// write out their context too, and each such pair must be in the translation sources. A
// text held in a variable is left to the mark that wrote it down.

#include "TsFiles.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <string>

namespace {

using velmio::test::TsFile;
using velmio::test::TsMessage;

// One translation call as the walk reads it.
struct TranslateCall {
    int line = 0;
    QString context; // the written-out context, or the expression that gives it
    QString source;  // the written-out text, or the expression that gives it
    bool contextLiteral = false;
    bool sourceLiteral = false;
};

// The text with its comments blanked out (line breaks kept, so lines still count); string
// and character literals stay as they are.
QString withoutComments(const QString& code) {
    QString copy = code;
    QChar* out = copy.data();
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < n && code[i] != c; ++i)
                if (code[i] == u'\\')
                    ++i;
        } else if (c == u'/' && i + 1 < n && code[i + 1] == u'/') {
            for (; i < n && code[i] != u'\n'; ++i)
                out[i] = u' ';
        } else if (c == u'/' && i + 1 < n && code[i + 1] == u'*') {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (code[i] != u'\n')
                    out[i] = u' ';
            --i;
        }
    }
    return copy;
}

// The arguments of the call whose "(" stands at open, split at the commas outside brackets
// and literals; empty when the call does not close.
QStringList callArguments(const QString& code, qsizetype open) {
    QStringList arguments;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == u'\\')
                    ++i;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                arguments << code.mid(start, i - start).trimmed();
                return arguments;
            }
        } else if (c == u',' && depth == 1) {
            arguments << code.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    return {};
}

// The value of an argument made of string literals only ("a" "b" reads "ab"), with the
// escapes the program's texts use; false for anything else.
bool literalValue(const QString& argument, QString* value) {
    static const QRegularExpression literals(QStringLiteral(R"(^(?:(?:u8)?"(?:[^"\\]|\\.)*"\s*)+$)"));
    if (!literals.match(argument).hasMatch())
        return false;
    QByteArray bytes;
    bool inside = false;
    const QByteArray utf8 = argument.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"') {
            inside = !inside;
        } else if (inside && c == '\\' && i + 1 < utf8.size()) {
            const char e = utf8[++i];
            bytes += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else if (inside) {
            bytes += c;
        }
    }
    *value = QString::fromUtf8(bytes);
    return true;
}

// Every QCoreApplication::translate call and QT_TRANSLATE_NOOP mark of a source file.
QList<TranslateCall> translateCalls(const QString& code) {
    static const QRegularExpression call(QStringLiteral(
        R"(\b(?:(?:QCoreApplication|QGuiApplication|QApplication)\s*::\s*translate|qApp\s*->\s*translate|)"
        R"(QT_TRANSLATE(?:_N)?_NOOP3?)\s*\()"));
    QList<TranslateCall> calls;
    if (!code.contains(QLatin1String("translate")) && !code.contains(QLatin1String("QT_TRANSLATE")))
        return calls; // most files: no need to read them closely
    const QString text = withoutComments(code);
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QStringList arguments = callArguments(text, match.capturedEnd() - 1);
        TranslateCall found;
        found.line = static_cast<int>(QStringView(text).left(match.capturedStart()).count(u'\n')) + 1;
        found.context = arguments.value(0);
        found.source = arguments.value(1);
        found.contextLiteral = literalValue(found.context, &found.context);
        found.sourceLiteral = literalValue(found.source, &found.source);
        calls << found;
    }
    return calls;
}

// What is wrong with the calls of one file, one line each ("" when nothing).
QStringList faultsOf(const QString& file, const QList<TranslateCall>& calls, const QSet<QString>& known) {
    QStringList faults;
    for (const TranslateCall& c : calls) {
        const QString where = file + QLatin1Char(':') + QString::number(c.line) + QLatin1String(": ");
        if (c.sourceLiteral && !c.contextLiteral)
            faults << where + QLatin1String("\"") + c.source + QLatin1String("\" is translated in a context lupdate ") +
                          QLatin1String("cannot read (") + c.context + QLatin1String("): write the context out");
        else if (c.sourceLiteral && !known.contains(c.context + QLatin1Char('\x1F') + c.source))
            faults << where + QLatin1String("\"") + c.source + QLatin1String("\" (") + c.context +
                          QLatin1String(") is missing from the translation sources");
    }
    return faults;
}

// The context and text of every message of the translation sources: one file's (the
// translations_finished check holds every file to the same texts).
QSet<QString> knownPairs() {
    QSet<QString> pairs;
    const TsFile file = velmio::test::readTsFile(QStringLiteral(VELMIO_TRANSLATION_SOURCES "/jux_de.ts"));
    for (const TsMessage& message : file.messages)
        pairs.insert(message.context + QLatin1Char('\x1F') + message.source);
    return pairs;
}

std::string lines(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

// The fault this walk exists for, in a small fixture: a text translated in a context kept in
// a constant, as lupdate never sees it; and the forms it reads correctly.
TEST(TranslationWalk, ATextInAContextLupdateCannotReadIsFound) {
    const QSet<QString> known = {QStringLiteral("velmio::Box\x1FOK"), QStringLiteral("velmio::Box\x1FTwo\nlines")};
    const QString code = QString::fromUtf8(R"code(
namespace { const char kContext[] = "velmio::Box"; }
// QCoreApplication::translate(kContext, "in a comment");
/* QT_TRANSLATE_NOOP(kContext, "in a block comment") */
QString a() { return QCoreApplication::translate(kContext, "Please enter a session ID."); }
QString b() { return QCoreApplication::translate("velmio::Box", "OK"); }
QString c() { return QCoreApplication::translate("velmio::Box", "Two\n"
                                                                "lines"); }
QString d(int row) { return QCoreApplication::translate(kContext, kTexts[row]); }
const char* e = QT_TRANSLATE_NOOP("velmio::Box", "Not there");
QString f() { return QCoreApplication::translate("velmio::Box", "a, (b)",
                                        "what, (it) is");
}
)code");
    EXPECT_EQ(lines(faultsOf(QStringLiteral("Box.cpp"), translateCalls(code), known)),
              "Box.cpp:5: \"Please enter a session ID.\" is translated in a context lupdate cannot read (kContext): "
              "write the context out\n"
              "Box.cpp:10: \"Not there\" (velmio::Box) is missing from the translation sources\n"
              "Box.cpp:11: \"a, (b)\" (velmio::Box) is missing from the translation sources");
}

TEST(TranslationWalk, EveryTranslatedTextIsInTheTranslationSources) {
    const QSet<QString> known = knownPairs();
    ASSERT_FALSE(known.isEmpty());
    const QString root = QStringLiteral(VELMIO_SOURCE_ROOT);
    QStringList faults;
    int calls = 0;
    int files = 0;
    for (const char* folder : {"app", "engine", "session", "platform", "foundation"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile in(path);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = in.readAll();
            ++files;
            if (!bytes.contains("translate") && !bytes.contains("QT_TRANSLATE"))
                continue;
            const QList<TranslateCall> found = translateCalls(QString::fromUtf8(bytes));
            calls += static_cast<int>(found.size());
            faults << faultsOf(path.mid(root.size() + 1), found, known);
        }
    }
    EXPECT_GT(files, 500);
    EXPECT_GT(calls, 50) << "the walk reads the program's translation calls";
    EXPECT_EQ(lines(faults), "");
}

} // namespace
