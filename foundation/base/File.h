#pragma once
// File: an owned file descriptor whose operations report every failure by throwing one of
// the FileException family (foundation/Exception.h). For the whole-file functions that
// report bool instead, and for paths, see foundation/FileUtil.h.
//
// A File is used by one thread at a time. It is movable, not copyable; the destructor
// closes the descriptor and swallows a close failure.

#include <cstdint>
#include <fcntl.h>

namespace velmio {

class File {
public:
    // Open modes. Descriptors are always opened close-on-exec; created files get mode 0600.
    static constexpr int ReadFlags = O_RDONLY;                        // read an existing file
    static constexpr int WriteFlags = O_RDWR | O_CREAT | O_TRUNC;     // create or truncate
    static constexpr int AppendFlags = O_WRONLY | O_APPEND | O_CREAT; // logs: append, create

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept; // closes what this one held, failures swallowed
    ~File();

    // Opens the path (made absolute first) with one of the modes above. A descriptor still
    // held is closed first. Throws FileCantCreateException for WriteFlags, otherwise
    // FileCantOpenException, when the open fails (FileCantCloseException when closing the
    // previous descriptor fails).
    void open(const char* path, int flags);

    // Reads exactly length bytes into data, retrying short reads and interrupted calls.
    // Returns length. Throws FileCantReadException when the file is not open, the read
    // fails, the file ends first or length is negative.
    int read(void* data, int length);

    // Writes all length bytes, retrying short writes and interrupted calls. Returns length.
    // Throws FileCantWriteException when the file is not open, a write fails or makes no
    // progress, or length is negative.
    int write(const void* data, int length);

    // Size of the open file in bytes. Throws FileCantReadException when it cannot be read.
    int64_t size() const;

    // Closes the descriptor when one is held; it is -1 afterwards in every case. Throws
    // FileCantCloseException when the system reports a failure.
    void close();

    bool isOpen() const { return m_fd != -1; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

} // namespace velmio
