#include "session/transfer/FileNaming.h"

#include "foundation/base/Exception.h"
#include "foundation/text/ForeignText.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

QString FileNaming::safeBaseName(const QString& name) {
    int cut = -1;
    for (int i = 0; i < name.size(); ++i) {
        QChar c = name.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            cut = i;
    }
    // Direction controls would make the name read as another (".../exe.png" for "gnp.exe").
    QString base = ForeignText::withoutBidiControls(name.mid(cut + 1));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    for (QChar c : base) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return QString();
    }
    return base;
}

QString FileNaming::numberedVariant(const QString& path, int n) {
    int slash = path.lastIndexOf(QLatin1Char('/'));
    int dot = path.lastIndexOf(QLatin1Char('.'));
    QString suffix = QStringLiteral(" (%1)").arg(n);
    if (dot <= slash + 1) // no extension, or a name like ".profile"
        return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

bool FileNaming::renameNoReplace(const QString& from, const QString& to) {
    QByteArray source = QFile::encodeName(from);
    QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // The file system cannot refuse to replace in one step: a hard link fails on an existing
    // name just as well.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    return false;
}

QString FileNaming::renameToUnique(const QString& from, const QString& wanted) {
    for (int n = 0; n <= MaxVariants; ++n) {
        QString candidate = n == 0 ? wanted : numberedVariant(wanted, n);
        if (renameNoReplace(from, candidate))
            return candidate;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool FileNaming::createUnique(const QString& path, File& file, QString* created) {
    for (int n = 0; n <= MaxVariants; ++n) {
        QString candidate = n == 0 ? path : numberedVariant(path, n);
        try {
            file.open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL);
            if (created)
                *created = candidate;
            return true;
        } catch (const FileException&) {
            if (errno != EEXIST)
                return false;
        }
    }
    return false;
}

bool FileNaming::lockPartial(const File& file) { return file.isOpen() && ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0; }

QString FileNaming::outsidePartialNames(const QString& path) {
    const QString suffix = partialSuffix();
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    const qsizetype dot = path.size() - suffix.size();
    return path.left(dot) + QLatin1Char('_') + path.mid(dot + 1);
}

int FileNaming::removeStalePartials(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QStringList{QStringLiteral("*") + partialSuffix()},
                                            QDir::Files | QDir::Hidden | QDir::System);
    const time_t staleBefore = ::time(nullptr) - StalePartialSeconds;
    int removed = 0;
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        // Still written (locked) or written lately: some receiver is at it.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < staleBefore &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace velmio
