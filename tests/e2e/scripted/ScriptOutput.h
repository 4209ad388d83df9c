#pragma once
// ScriptOutput: the scripted program's trace, one line per item on standard output,
// flushed at once so that the test reading the pipe sees each line when it happens; the
// lines of handled events (traceEventLine), which a participant's flood brings by the
// thousand, go out with the next line that is flushed or before the program waits for
// something to do (the driver flushes then), in order with the others. Line breaks inside
// a text are written as "\n". GUI thread (the key injector's lines too: key combinations
// run on it).

#include "foundation/text/ForeignText.h"

#include <QString>

#include <cstdio>

namespace velmio::scripted {

// A text as the user reads it: without the direction marks around the names it holds
// (the program embeds each participant's name in its own direction).
inline QString asRead(const QString& text) { return ForeignText::withoutBidiControls(text); }

inline QString escaped(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

inline void traceLine(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline void traceLine(const QString& line) { traceLine(line.toUtf8().constData()); }

inline void traceEventLine(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
}

} // namespace velmio::scripted
