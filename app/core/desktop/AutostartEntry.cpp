#include "app/core/desktop/AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmio {

namespace {

// Larger files are not ours; they are left alone.
constexpr qint64 MaxEntrySize = 64 * 1024;

QString execLineOf(const QByteArray& content, bool* hidden) {
    QString exec;
    *hidden = false;
    bool inEntry = false;
    for (const QByteArray& raw : content.split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
        else if (line.startsWith(QLatin1String("Hidden=")))
            *hidden = line.mid(7).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return exec;
}

} // namespace

AutostartEntry::AutostartEntry(const QString& programPath, const QString& filePath)
    : m_programPath(programPath), m_filePath(filePath) {}

QString AutostartEntry::defaultFilePath() {
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/autostart/velmio.desktop");
}

QString AutostartEntry::currentProgramPath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString AutostartEntry::execValue(const QString& programPath) {
    if (programPath.isEmpty())
        return {};
    QString quoted;
    for (QChar c : programPath) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
        // Inside a quoted argument these four are escaped with a backslash; "%" starts a
        // field code and is doubled.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The value is itself a string of the file format, where a backslash is escaped again.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1String("\" -asp");
}

bool AutostartEntry::enable() {
    QString exec = execValue(m_programPath);
    if (exec.isEmpty())
        return false;
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QByteArray content = "[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Velmio\n"
                         "Exec=" +
                         exec.toUtf8() +
                         "\n"
                         "X-GNOME-Autostart-enabled=true\n";
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

bool AutostartEntry::disable() {
    if (!QFileInfo::exists(m_filePath))
        return true;
    return QFile::remove(m_filePath);
}

bool AutostartEntry::isEnabled() {
    QFile file(m_filePath);
    if (!file.exists() || file.size() > MaxEntrySize || !file.open(QIODevice::ReadOnly))
        return false;
    bool hidden = false;
    QString exec = execLineOf(file.readAll(), &hidden);
    file.close();
    if (exec.isEmpty() || hidden)
        return false;
    QString current = execValue(m_programPath);
    if (!current.isEmpty() && exec != current)
        enable();
    return true;
}

} // namespace velmio
