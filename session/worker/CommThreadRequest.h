#pragma once
// CommThreadRequest (CommThread::Request): one request of the web-request worker. Owned by
// the worker's queue, then by the worker, then by the result event, and deleted by whoever
// holds it last. A plain value: copies are independent.

#include "foundation/base/Array.h"
#include "foundation/xml/XmlNode.h"

#include <QString>

#include <cstdint>

namespace velmio {

class CommThreadRequest {
public:
    // A URL request: GET of url.
    CommThreadRequest(int type, const QString& url, int64_t tag);
    // An XML command: the tree's indented text (level 0, short empty tags) becomes the body.
    CommThreadRequest(int type, const XmlNode& command, int64_t tag);
    CommThreadRequest(const CommThreadRequest&) = default;
    CommThreadRequest& operator=(const CommThreadRequest&) = default;

    bool isUrlRequest() const { return !url.isEmpty(); }
    // The body parsed again (the "id" of a profile request); an empty tree when it is empty.
    XmlNode command() const;
    // The answer parsed as XML; whatever the parser built when it is not well formed.
    XmlNode answer() const;

    QString url;
    int type = 0;
    int64_t tag = 0;
    Array<char> body;
    Array<char> response;
};

} // namespace velmio
