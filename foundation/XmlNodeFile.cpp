#include "foundation/FileUtil.h"
#include "foundation/XmlNode.h"

namespace velmio {

// Kept apart from the tree so that the tree itself needs no file access.
bool XmlNode::parseFile(const char* path) {
    String content;
    return readFile(path, content) && parse(content.c_str());
}

} // namespace velmio
