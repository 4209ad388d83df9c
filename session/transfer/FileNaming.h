#pragma once
// FileNaming: names and renames for files that arrive from elsewhere (received files,
// recordings). Nothing here ever replaces or truncates an existing file.
//
// Thread-safe functions; paths are local paths ("/" separated), encoded for the file system
// with QFile::encodeName.

#include "foundation/base/File.h"

#include <QString>

namespace velmio {

class FileNaming {
public:
    // The last element of a name that came from another machine, "/" and "\" both counting as
    // separators, without bidirectional control characters (ForeignText). Empty (refused) when
    // that element is empty, "." or "..", or holds a control character (below 32, or 127).
    static QString safeBaseName(const QString& name);

    // "folder/name (n).ext" for "folder/name.ext" (n >= 1); a name whose only dot is its
    // first character has no extension (".profile (1)").
    static QString numberedVariant(const QString& path, int n);

    // Renames from to to only when to does not exist (atomically where the file system
    // allows). False when to exists or the rename fails.
    static bool renameNoReplace(const QString& from, const QString& to);

    // Renames from to wanted, or, when wanted exists, to its first numbered variant that does
    // not (up to MaxVariants). Returns the name it got, empty when none could be used.
    static QString renameToUnique(const QString& from, const QString& wanted);

    // Creates path exclusively (O_EXCL, mode 0600, write-only, close-on-exec) into file, or
    // its first numbered variant that does not exist, and stores the name used in created.
    // False (file closed) when none could be created.
    static bool createUnique(const QString& path, File& file, QString* created);

    static constexpr int MaxVariants = 9999;

    // A file still being received is "<target>.velmio-part" (or "<target> (n).velmio-part");
    // its receiver holds an exclusive lock (flock) on it while it writes, which the system
    // lets go when the receiver ends, killed or not.
    static QString partialSuffix() { return QStringLiteral(".velmio-part"); }
    // Takes that lock on an open partial file; false when another holds it.
    static bool lockPartial(const File& file);
    // Removes the partial files in folder that nobody writes any more (a receiver killed in
    // the middle left them): those that are regular files, whose lock can be taken and that
    // were not modified for StalePartialSeconds. Other files are never touched. Returns how
    // many went.
    static int removeStalePartials(const QString& folder);
    static constexpr int StalePartialSeconds = 60;
    // The path a received file is saved under: path itself, unless its name ends in the
    // partial suffix (in any case, as the sweep matches it), which would make the finished
    // file look like a partial one left over; then the suffix's dot becomes "_"
    // ("x.velmio-part" is saved as "x_velmio-part").
    static QString outsidePartialNames(const QString& path);
};

} // namespace velmio
