#include "session/worker/CommThreadRequest.h"

namespace velmio {

namespace {

XmlNode parsed(const Array<char>& bytes) {
    XmlNode tree;
    if (bytes.count > 0)
        tree.parse(bytes.data, bytes.count);
    return tree;
}

} // namespace

CommThreadRequest::CommThreadRequest(int requestType, const QString& requestUrl, int64_t requestTag)
    : url(requestUrl), type(requestType), tag(requestTag) {}

CommThreadRequest::CommThreadRequest(int requestType, const XmlNode& command, int64_t requestTag)
    : type(requestType), tag(requestTag) {
    String text;
    command.toString(text, 0, true);
    body.append(text.c_str(), text.length());
}

XmlNode CommThreadRequest::command() const { return parsed(body); }

XmlNode CommThreadRequest::answer() const { return parsed(response); }

} // namespace velmio
