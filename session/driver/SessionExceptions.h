#pragma once
// The session layer's own branches of the exception tree (see foundation/base/Exception.h):
// value objects without a message, thrown by the web-service client, the relay join and the
// session driver, and caught there or by the driver's loop.

#include "foundation/base/Exception.h"

namespace velmio {

// The user cancelled connecting.
class CancelConnectProcessException : public Exception {};

// The session is reserved: a joining viewer has to wait for the presenter.
class CancelJoinException : public Exception {};

// The session web service answered with an error code.
class DistributedServersException : public Exception {};

// The relay connection stayed silent too long.
class IdleException : public Exception {};

} // namespace velmio
