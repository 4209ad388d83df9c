// Feeds arbitrary bytes to the XML parser, writes what it built in both forms and reads
// those back. Any crash, leak, hang or sanitizer report is a finding.
#include "foundation/xml/XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velmio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size); // parse() wants a terminator

    XmlNode node;
    node.parse(text.c_str());

    String compact;
    String indented;
    node.toCompactString(compact, true);
    node.toString(indented, 0, true);

    // A copy writes the same text.
    XmlNode copy(node);
    String again;
    copy.toCompactString(again, true);
    if (again != compact)
        std::abort();

    XmlNode back;
    back.parse(compact.c_str());
    back.parse(indented.c_str());
    return 0;
}
