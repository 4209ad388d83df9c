#pragma once
// HttpResponse: an HTTP response with its status line. Used by one thread at a time.

#include "foundation/http/HttpMessage.h"

namespace velmio {

class HttpResponse : public HttpMessage {
public:
    // "VERSION CODE REASON": a missing space after the version throws HttpException; a code
    // that is not a number from 0 to 999 reads as 0; the reason may be empty.
    void parseStartLine() override;
    void buildStartLine() override;
    void reset() override;

    int statusCode = 0;
    String reason;
    String version;
};

} // namespace velmio
