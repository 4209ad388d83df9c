#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// InterProcessCommunicator: a named shared-memory mapping (POSIX shm_open + mmap) through which
// the client and the helper service pass requests and answers. The service creates the
// mappings; the client opens them.
//
// The view is the mapped bytes, capacity() of them usable; the view is null when nothing is
// mapped. Nothing locks the bytes: the request and response events order every access. An
// object is used by one thread at a time. The mapping is never larger than the object it
// maps (a capacity beyond the object's size is cut to it), so no access through the view
// passes the object's end as long as the other process does not shrink the object.

#include <QString>

namespace velmio {

class InterProcessCommunicator {
public:
    static constexpr int DefaultCapacity = 16384;

    InterProcessCommunicator() = default;
    virtual ~InterProcessCommunicator();
    InterProcessCommunicator(const InterProcessCommunicator&) = delete;
    InterProcessCommunicator& operator=(const InterProcessCommunicator&) = delete;

    // Unmaps what was open, then opens the existing mapping of that name for reading and
    // writing and maps the whole of it. capacity: the bytes the caller means to use; -1 the
    // whole object; below -1 DefaultCapacity. False (view null) when there is no such mapping
    // or it cannot be mapped, or it is not trusted (HelperObjectNames::isTrustedObject).
    bool open(const QString& name, int capacity);
    // The service side: creates the mapping with size bytes (zero-filled, mode 0600),
    // replacing a stale one of that name, and maps it. False when that fails.
    bool create(const QString& name, int size);
    void close();
    // Removes the name (the mapping lives on while mapped). False when there was none.
    static bool remove(const QString& name);

    unsigned char* view() const { return m_view; }
    int capacity() const { return m_capacity; }
    const QString& name() const { return m_name; }

private:
    bool map(int fd, int capacity);

    QString m_name;
    unsigned char* m_view = nullptr;
    size_t m_mappedSize = 0;
    int m_capacity = 0;
};

} // namespace velmio
