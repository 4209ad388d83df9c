#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// NamedEvent: an auto-reset event shared between processes by name, over a POSIX named
// semaphore. It is created non-signalled; signal() sets it (a set event stays set once), and
// one wait() that sees it set takes it back to not set.
//
// Names are the helper-service object names ("Global\V4RCRequestEvent"); HelperObjectNames
// turns them into POSIX names. A NamedEvent is used by one thread at a time; the object
// behind it by any number of processes.

#include <QString>

#include <semaphore.h>

namespace velmio {

class NamedEvent {
public:
    enum WaitResult { Signalled, TimedOut, Failed };

    NamedEvent() = default;
    ~NamedEvent();
    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    // Creates the event, or opens it when it exists already (mode 0600 for a new one).
    // False when neither works or an existing one is not trusted
    // (HelperObjectNames::isTrustedObject); the event is then closed.
    bool create(const QString& name);
    // Opens an existing event only; false when there is none or it is not trusted.
    bool open(const QString& name);
    void close();
    bool isOpen() const { return m_sem != SEM_FAILED; }

    // Sets the event; false when it is not open or the system refuses.
    bool signal();
    // Waits up to ms milliseconds (monotonic clock; -1: no limit) for the event to be set
    // and takes it back. Failed when it is not open.
    WaitResult wait(int ms);
    // Clears a set event without waiting.
    void reset();

    // Removes the name (existing handles keep working). False when there was none.
    static bool remove(const QString& name);

private:
    // Closes the event and answers false unless it is open and trusted.
    bool keepIfTrusted(const QString& name);

    sem_t* m_sem = SEM_FAILED;
};

} // namespace velmio
