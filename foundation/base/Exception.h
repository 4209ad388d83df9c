#pragma once
// The one exception tree of the foundation library and everything built on it.
//
// Exceptions are small value objects thrown by value and caught by reference. The class is
// the diagnosis: none carries a message. Only the socket family carries data (the system
// error number read at the moment of the throw). Catchers that need words use their own
// text for the class they caught.

#include <cerrno>

namespace velmio {

class Exception {
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception() = default;
};

// Allocation failure of a growable array, string or buffer, or a size beyond what the
// containers can address.
class MemoryException : public Exception {};

// A thread or one of its events could not be created.
class ThreadCreateException : public Exception {};

// A worker noticed that its Thread was asked to stop (Thread::checkStop).
class ThreadStopException : public Exception {};

// Base of the file errors; never thrown itself.
class FileException : public Exception {};
class FileCantOpenException : public FileException {};
class FileCantReadException : public FileException {};
class FileCantCreateException : public FileException {};
class FileCantWriteException : public FileException {};
class FileCantCloseException : public FileException {};

// Stream read failure.
class IOException : public Exception {};

// Any failing socket call. errorCode is the errno value at the moment of the throw; copies
// keep it.
class SocketException : public Exception {
public:
    SocketException() : errorCode(errno) {}
    explicit SocketException(int code) : errorCode(code) {}
    int errorCode;
};

// A deadline passed.
class TimeoutException : public SocketException {
public:
    TimeoutException() = default;
    explicit TimeoutException(int code) : SocketException(code) {}
};

// Address in use.
class BindException : public SocketException {
public:
    using SocketException::SocketException;
};

// Connection refused or address not available.
class ConnectException : public SocketException {
public:
    using SocketException::SocketException;
};

// Host unreachable, or timed out in send, receive or connect.
class NoRouteToHostException : public SocketException {
public:
    using SocketException::SocketException;
};

// The peer closed the connection.
class NoConnectionException : public SocketException {
public:
    using SocketException::SocketException;
};

// Name lookup failed.
class UnknownHostException : public SocketException {
public:
    using SocketException::SocketException;
};

// Malformed HTTP start line or header.
class HttpException : public Exception {};

// Malformed binary or text input (a read past the end, a length or count beyond its
// bound). Thrown by the bounds-checked readers.
class FormatException : public Exception {};

} // namespace velmio
