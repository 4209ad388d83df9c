#pragma once
// Path helpers and whole-file functions. Every path is made absolute (against the current
// directory) before use; the separator is '/'. The whole-file functions never throw for
// file errors: they return false and leave no descriptor open. Any thread may call them;
// the returned Strings belong to the caller.

#include "foundation/base/File.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

// The process's current directory; the text "null" when it cannot be read.
String currentDirectory();

// The canonical absolute form of path: symbolic links, "." and ".." resolved when the path
// exists; for a path that does not exist (yet), the absolute path with "." and ".." and
// repeated separators removed by their text. Empty for a null or empty path.
String fullPath(const char* path);

// Null or empty: empty. A path starting with '/' is returned unchanged; any other becomes
// currentDirectory() + "/" + path (unchanged when the current directory cannot be read).
String absolutePath(const char* path);

// Attribute bits of fileAttributes: 0 when the path does not exist (or is null).
enum FileAttribute {
    FileExists = 1,
    FileIsFile = 2, // anything that is not a directory
    FileIsDirectory = 4,
    FileIsHidden = 8, // the last name of the path starts with '.'
};
int fileAttributes(const char* path);

// Size in bytes; 0 when the path cannot be examined, -1 for a null path.
int64_t fileSize(const char* path);

// Removes a file (read-only ones too; a symbolic link itself, not its target) or an empty
// directory. False for a null or missing path or when removal fails.
bool deleteFile(const char* path);

// Renames (moves) from to to, replacing an existing file. False for a null argument or
// failure.
bool renameFile(const char* from, const char* to);

// open(2) of the absolute path with flags (File::ReadFlags, WriteFlags, AppendFlags) plus
// close-on-exec, mode 0600. The caller owns the descriptor; -1 on failure.
int openFile(const char* path, int flags);

// Reads the whole file into out. False (out empty) when the file cannot be opened or read,
// is empty, or is larger than a String can hold (INT_MAX bytes); callers treat an empty
// file like a missing one.
bool readFile(const char* path, String& out);

// Creates or truncates the file and writes length bytes (none when data is null or length
// is 0). False on any failure or a negative length.
bool writeFile(const char* path, const void* data, int length);

} // namespace velmio
