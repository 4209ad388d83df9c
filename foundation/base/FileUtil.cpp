#include "foundation/base/FileUtil.h"

#include "foundation/base/Exception.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

namespace {

// getcwd with a buffer of the size the system needs; false when it cannot be read.
bool readCurrentDirectory(String& out) {
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return false;
    out = cwd;
    std::free(cwd);
    return true;
}

// Removes ".", ".." and empty names from an absolute path by their text.
String normalizeAbsolute(const String& path) {
    Array<String> names;
    path.split('/', names);
    Array<String> kept;
    for (int i = 0; i < names.count; ++i) {
        const String& name = names.data[i];
        if (name.isEmpty() || name == ".")
            continue;
        if (name == "..") {
            if (kept.count > 0)
                kept.setCount(kept.count - 1);
            continue;
        }
        kept.add(name);
    }
    if (kept.count == 0)
        return String("/");
    String out;
    for (int i = 0; i < kept.count; ++i) {
        out.append('/');
        out.append(kept.data[i]);
    }
    return out;
}

} // namespace

String currentDirectory() {
    String dir;
    if (!readCurrentDirectory(dir))
        return String("null");
    return dir;
}

String absolutePath(const char* path) {
    if (!path || !*path)
        return String();
    if (path[0] == '/')
        return String(path);
    String dir;
    if (!readCurrentDirectory(dir))
        return String(path); // the system resolves it against the (unreadable) directory
    if (!dir.endsWith("/"))
        dir.append('/');
    dir.append(path);
    return dir;
}

String fullPath(const char* path) {
    String absolute = absolutePath(path);
    if (absolute.isEmpty())
        return absolute;
    if (char* resolved = ::realpath(absolute.c_str(), nullptr)) {
        String out(resolved);
        std::free(resolved);
        return out;
    }
    return normalizeAbsolute(absolute);
}

int fileAttributes(const char* path) {
    String absolute = absolutePath(path);
    if (absolute.isEmpty())
        return 0;
    struct stat st;
    int attributes;
    if (::stat(absolute.c_str(), &st) == 0)
        attributes = FileExists | (S_ISDIR(st.st_mode) ? FileIsDirectory : FileIsFile);
    else if (::lstat(absolute.c_str(), &st) == 0)
        attributes = FileExists | FileIsFile; // a symbolic link whose target is missing
    else
        return 0;

    // The last name of the path, trailing separators ignored.
    int end = absolute.length();
    while (end > 1 && absolute[end - 1] == '/')
        --end;
    int start = end;
    while (start > 0 && absolute[start - 1] != '/')
        --start;
    String name = absolute.substring(start, end - start);
    if (name.startsWith(".") && name != "." && name != "..")
        attributes |= FileIsHidden;
    return attributes;
}

int64_t fileSize(const char* path) {
    if (!path)
        return -1;
    struct stat st;
    if (::stat(absolutePath(path).c_str(), &st) != 0)
        return 0;
    return static_cast<int64_t>(st.st_size);
}

bool deleteFile(const char* path) {
    String absolute = absolutePath(path);
    if (absolute.isEmpty())
        return false;
    // Permission bits of the file itself do not guard its removal here: only the folder's
    // do. A link is removed, never what it points to.
    struct stat st;
    if (::lstat(absolute.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(absolute.c_str()) == 0;
    return ::unlink(absolute.c_str()) == 0;
}

bool renameFile(const char* from, const char* to) {
    if (!from || !to)
        return false;
    String source = absolutePath(from);
    String target = absolutePath(to);
    if (source.isEmpty() || target.isEmpty())
        return false;
    return std::rename(source.c_str(), target.c_str()) == 0;
}

int openFile(const char* path, int flags) {
    String absolute = absolutePath(path);
    if (absolute.isEmpty())
        return -1;
    int fd;
    do {
        fd = ::open(absolute.c_str(), flags | O_CLOEXEC, 0600);
    } while (fd == -1 && errno == EINTR);
    return fd;
}

bool readFile(const char* path, String& out) {
    out.clear();
    try {
        File file;
        file.open(path, File::ReadFlags);
        int64_t size = file.size();
        if (size <= 0 || size > INT_MAX)
            return false;
        out.resize(static_cast<int>(size));
        file.read(out.data(), out.length());
        file.close();
        return true;
    } catch (const Exception&) {
        out.clear();
        return false;
    }
}

bool writeFile(const char* path, const void* data, int length) {
    if (length < 0)
        return false;
    try {
        File file;
        file.open(path, File::WriteFlags);
        if (data && length > 0)
            file.write(data, length);
        file.close();
        return true;
    } catch (const FileException&) {
        return false;
    }
}

} // namespace velmio
