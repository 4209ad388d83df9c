#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// HelperObjectNames: the names of the events and shared mappings through which the client
// and the helper service talk, and their POSIX form.
//
// Every name carries the token "<prefix>", replaced by two characters: the first character
// of the translated product name and the first of the version text ("V" and "4.3" give "V4").
// A POSIX name is "/" followed by the name with "\" and "/" turned into ".", so
// "Global\V4RCRequestEvent" is "/Global.V4RCRequestEvent".
//
// Thread-safe functions; results owned by the caller.

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace velmio {

class HelperObjectNames {
public:
    enum Exchange { StartHandOver = 0, InputReplay = 1, ScreenCapture = 2 };

    static constexpr int StartMappingSize = 100000;
    static constexpr int InputMappingSize = 100000;
    static constexpr int ScreenMappingSize = 16000000;
    // The waits of the client for the service's response, in ms.
    static constexpr int StartWaitMs = 1000;
    static constexpr int InputWaitMs = 500;
    static constexpr int ScreenWaitMs = 500;

    static QString prefix(const QString& productName, const QString& version);

    // The names of one exchange with "<prefix>" replaced.
    static QString requestEvent(Exchange exchange, const QString& prefix);
    static QString responseEvent(Exchange exchange, const QString& prefix);
    static QString mapping(Exchange exchange, const QString& prefix);
    static int mappingSize(Exchange exchange);
    static int waitMs(Exchange exchange);
    // The terminate request event (no prefix).
    static QString terminateEvent();

    static QByteArray posixName(const QString& name);
    // Whether an existing object found by name may be trusted: it belongs to this user or to
    // root, and nobody else may write to it. Anyone can create objects under these fixed
    // names first; one that fails this test is not used (it could feed us pictures or read
    // our input).
    static bool isTrustedObject(const struct stat& st);
    // The file behind a POSIX named semaphore (glibc keeps them in /dev/shm as "sem.NAME").
    static QByteArray semaphorePath(const QString& name);
};

} // namespace velmio
