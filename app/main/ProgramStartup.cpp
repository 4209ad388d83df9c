#include "app/main/ProgramStartup.h"

#include "foundation/base/Exception.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace velmio {

void StderrLog::write(const String& line) {
    std::fprintf(stderr, "%s: %s", m_program, line.c_str());
    std::fflush(stderr);
}

Jux::Options startupOptions(const InstallationSettings& installation, Log* startupLog) {
    QCoreApplication::setApplicationName(QStringLiteral("Velmio"));
    installation.applyPassPhrases();
    Jux::Options options;
    options.configuration.installation = installation;
    options.startupLog = startupLog;
    options.autoSessionTick = false; // the tray's one-second tick runs the timed start
    return options;
}

int runGuarded(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: ended by an unexpected error: %s\n", program, failure.what());
    } catch (const Exception&) {
        std::fprintf(stderr, "%s: ended by an unexpected error\n", program);
    } catch (...) {
        std::fprintf(stderr, "%s: ended by an unexpected error\n", program);
    }
    return 1;
}

} // namespace velmio
