#include "session/transfer/FileNaming.h"

#include "foundation/base/Exception.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace velmio {

QString FileNaming::safeBaseName(const QString& name) {
    int cut = -1;
    for (int i = 0; i < name.size(); ++i) {
        QChar c = name.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            cut = i;
    }
    QString base = name.mid(cut + 1);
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

} // namespace velmio
