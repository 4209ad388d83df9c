#include "foundation/base/FileUtil.h"
#include "foundation/xml/XmlNode.h"

namespace velmio {

// Kept apart from the tree so that the tree itself needs no file access.
bool XmlNode::parseFile(const char* path) {
    String content;
    return readFile(path, content) && parse(content.c_str());
}

} // namespace velmio
