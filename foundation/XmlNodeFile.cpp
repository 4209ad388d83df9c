#include "foundation/XmlNode.h"

#include <cstdio>
#include <memory>

namespace velmio {

// Kept apart from the tree so that the tree itself needs no file access.
bool XmlNode::parseFile(const char* path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(path ? std::fopen(path, "rbe") : nullptr, &std::fclose);
    if (!file)
        return false;
    String content;
    char buffer[65536];
    size_t n;
    try {
        while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
            content.append(buffer, static_cast<int>(n));
    } catch (const MemoryException&) {
        return false; // larger than a String can hold
    }
    return !std::ferror(file.get()) && parse(content.c_str());
}

} // namespace velmio
