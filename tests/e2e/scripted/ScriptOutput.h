#pragma once
// ScriptOutput: the scripted program's trace, one line per item on standard output,
// flushed at once so that the test reading the pipe sees each line when it happens.
// Line breaks inside a text are written as "\n". GUI thread (the key injector's lines
// too: key combinations run on it).

#include <QString>

#include <cstdio>

namespace velmio::scripted {

inline QString escaped(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

inline void traceLine(const QString& line) {
    QByteArray bytes = line.toUtf8();
    std::fprintf(stdout, "%s\n", bytes.constData());
    std::fflush(stdout);
}

} // namespace velmio::scripted
