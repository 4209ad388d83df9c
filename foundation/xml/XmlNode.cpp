#include "foundation/xml/XmlNode.h"

#include <climits>
#include <cstring>
#include <memory>
#include <utility>

namespace velmio {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(const String& a, const char* b) {
    size_t n = std::strlen(b);
    if (n != static_cast<size_t>(a.length()))
        return false;
    for (size_t i = 0; i < n; ++i)
        if (lowerAscii(a[static_cast<int>(i)]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

void appendNewline(String& out, int indent) {
    if (indent >= 0)
        out.append("\r\n", 2);
}

void appendTabs(String& out, int indent) {
    for (int i = 0; i < indent; ++i)
        out.append('\t');
}

// Copies text without the sections that run from each `open` up to and including the next
// `close` after it. A section without its close drops the rest of the text and clears
// `complete`. One pass: the search goes on after each removed section.
String removeSections(const String& text, const char* open, const char* close, bool& complete) {
    int openLength = static_cast<int>(std::strlen(open));
    int closeLength = static_cast<int>(std::strlen(close));
    String out;
    out.reserve(text.length());
    int pos = 0;
    for (;;) {
        int start = text.indexOf(open, pos);
        if (start < 0) {
            out.append(text.c_str() + pos, text.length() - pos);
            break;
        }
        out.append(text.c_str() + pos, start - pos);
        int stop = text.indexOf(close, start + openLength);
        if (stop < 0) {
            complete = false;
            break;
        }
        pos = stop + closeLength;
    }
    return out;
}

// Reads name="value" / name='value' pairs from [p, end) into node as children. Stops at the
// first piece without "=" and at a value without opening or closing quote (the pairs
// already read stay).
void readAttributes(XmlNode& node, const char* p, const char* end) {
    for (;;) {
        while (p < end && isBlank(*p))
            ++p;
        const char* equals = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(end - p)));
        if (!equals || equals + 1 >= end)
            return;
        char quote = equals[1];
        if (quote != '"' && quote != '\'')
            return;
        const char* valueStart = equals + 2;
        const char* valueEnd = static_cast<const char*>(
            std::memchr(valueStart, quote, static_cast<size_t>(end - valueStart)));
        if (!valueEnd)
            return;
        String attributeName(p, static_cast<int>(equals - p));
        String value = xmlUnescape(String(valueStart, static_cast<int>(valueEnd - valueStart)));
        node.addChild(attributeName.c_str(), value.c_str());
        p = valueEnd + 1;
    }
}

} // namespace

XmlNode::XmlNode() : name("xml") {}

XmlNode::XmlNode(const char* elementName) : name(elementName) {}

XmlNode::XmlNode(const char* elementName, const char* elementText) : name(elementName), text(elementText) {}

XmlNode::XmlNode(const XmlNode& other) : name(other.name), text(other.text) {
    try {
        for (const XmlNode* c : other.m_children) {
            auto copy = std::make_unique<XmlNode>(*c);
            appendChild(copy.get());
            copy.release();
        }
    } catch (...) {
        deleteChildren();
        throw;
    }
}

XmlNode::XmlNode(XmlNode&& other) noexcept
    : name(std::move(other.name)), text(std::move(other.text)), m_children(std::move(other.m_children)) {
    m_children.growBy = 10;
}

XmlNode& XmlNode::operator=(const XmlNode& other) {
    if (this != &other) {
        XmlNode copy(other);
        *this = std::move(copy);
    }
    return *this;
}

XmlNode& XmlNode::operator=(XmlNode&& other) noexcept {
    if (this != &other) {
        deleteChildren();
        name = std::move(other.name);
        text = std::move(other.text);
        m_children = std::move(other.m_children);
        m_children.growBy = 10;
    }
    return *this;
}

XmlNode::~XmlNode() { deleteChildren(); }

const XmlNode& XmlNode::empty() {
    // Built on first use, so lookups during static initialisation are safe; never destroyed,
    // so lookups during static destruction are safe too.
    static const XmlNode* const instance = new XmlNode();
    return *instance;
}

// Recursive: trees are as deep as parse() allows (MaxDepth) or as code builds them.
void XmlNode::deleteChildren() {
    for (XmlNode* c : m_children)
        delete c;
    m_children.setCapacity(0);
}

// The list grows by 10 while it is small (the usual record), by half its size beyond that,
// so a document with very many siblings is read in linear time.
void XmlNode::appendChild(XmlNode* child) {
    m_children.growBy = m_children.count < 100 ? 10 : m_children.count / 2;
    m_children.add(child);
}

void XmlNode::clear() {
    deleteChildren();
    name = "xml";
    text.clear();
}

XmlNode& XmlNode::addChild(const char* childName, const char* childText) {
    auto child = std::make_unique<XmlNode>(childName, childText);
    appendChild(child.get());
    return *child.release();
}

bool XmlNode::getTextAsBool() const { return parseBool(text); }

int XmlNode::indexOfChild(const char* childName) const {
    if (!childName)
        return -1;
    for (int i = 0; i < m_children.count; ++i)
        if (equalsIgnoreCase(m_children[i]->name, childName))
            return i;
    return -1;
}

const XmlNode& XmlNode::child(const char* childName) const {
    int i = indexOfChild(childName);
    return i < 0 ? empty() : *m_children[i];
}

XmlNode& XmlNode::getOrAddChild(const char* childName) {
    int i = indexOfChild(childName);
    return i < 0 ? addChild(childName) : *m_children[i];
}

void XmlNode::toString(String& out, int indent, bool shortEmptyTags) const {
    // Written aside first: out may be this node's (or a descendant's) own text.
    String result;
    write(result, indent < 0 ? -1 : indent, shortEmptyTags);
    out = std::move(result);
}

// Appends this element. indent -1 is the compact form (no tabs, no line ends, leaves as
// attributes).
void XmlNode::write(String& out, int indent, bool shortEmptyTags) const {
    bool compact = indent < 0;
    appendTabs(out, indent);
    out.append('<');
    out.append(name);
    int elementChildren = 0;
    for (const XmlNode* c : m_children) {
        if (compact && c->m_children.count == 0) {
            out.append(' ');
            out.append(c->name);
            out.append("=\"", 2);
            out.append(xmlEscape(c->text));
            out.append('"');
        } else {
            ++elementChildren;
        }
    }
    if (elementChildren == 0 && text.isEmpty() && shortEmptyTags) {
        out.append("/>", 2);
        appendNewline(out, indent);
        return;
    }
    out.append('>');
    if (elementChildren > 0) {
        appendNewline(out, indent);
        for (const XmlNode* c : m_children)
            if (!compact || c->m_children.count > 0)
                c->write(out, compact ? -1 : indent + 1, true);
        appendTabs(out, indent);
    }
    if (!text.isEmpty()) {
        if (elementChildren > 0 && !compact)
            out.append('\t');
        out.append(xmlEscape(text));
        if (elementChildren > 0) {
            appendNewline(out, indent);
            appendTabs(out, indent);
        }
    }
    out.append("</", 2);
    out.append(name);
    out.append('>');
    appendNewline(out, indent);
}

bool XmlNode::parse(const char* data, int length) {
    if (!data || length <= 0)
        return false;
    return parse(String(data, length).c_str()); // the terminated copy ends at a first 0 byte
}

bool XmlNode::parse(const char* source) {
    if (!source)
        return false;
    deleteChildren();
    name.clear();
    text.clear();
    size_t sourceLength = std::strlen(source);
    if (sourceLength > static_cast<size_t>(INT_MAX - 1))
        return false;

    // Comments first, then processing instructions, then declarations; an unclosed one ends
    // the document there and makes the result false.
    bool complete = true;
    String document = removeSections(String(source, static_cast<int>(sourceLength)), "<!--", "-->", complete);
    document = removeSections(document, "<?", ">", complete);
    document = removeSections(document, "<!", ">", complete);
    document.trimRight();

    // Element reading without recursion: open[k] is the node whose content is being read at
    // nesting level k. Level 0 is the document itself (this node); the root element opens
    // level 1 on this same node. Text after the root's end is read at level 0, so it is
    // more content of the root.
    Array<XmlNode*> open(16);
    open.add(this);
    const char* cursor = document.c_str();
    const char* end = cursor + document.length();
    while (cursor < end) {
        const char* tagStart = static_cast<const char*>(std::memchr(cursor, '<', static_cast<size_t>(end - cursor)));
        if (!tagStart)
            break;
        const char* tagEnd = static_cast<const char*>(
            std::memchr(tagStart + 1, '>', static_cast<size_t>(end - tagStart - 1)));
        if (!tagEnd)
            return false;
        XmlNode* current = open[open.count - 1];
        if (tagStart > cursor) {
            current->text.append(xmlUnescape(String(cursor, static_cast<int>(tagStart - cursor))));
            current->text.trim();
        }
        cursor = tagEnd + 1;

        char second = tagStart[1];
        if (second == '!' || second == '?')
            continue;
        if (second == '/') {
            --open.count; // the closing name is not compared with the opening one
            if (open.count == 0)
                return complete;
            continue;
        }

        const char* nameEnd = tagStart + 1;
        while (nameEnd < tagEnd && *nameEnd != ' ' && *nameEnd != '/' && *nameEnd != '\t' && *nameEnd != '\r' &&
               *nameEnd != '\n')
            ++nameEnd;
        String elementName(tagStart + 1, static_cast<int>(nameEnd - tagStart - 1));
        elementName.trim();

        if (open.count > MaxDepth) // this element would be nested MaxDepth + 1 deep
            return false;
        XmlNode* element = current;
        if (current->name.isEmpty())
            current->name = std::move(elementName);
        else
            element = &current->addChild(elementName.c_str());
        readAttributes(*element, nameEnd, tagEnd);
        if (tagEnd[-1] != '/') // not a short tag: its content follows
            open.add(element);
    }
    return complete;
}

String xmlEscape(const String& text) {
    String out;
    out.reserve(text.length());
    for (int i = 0; i < text.length(); ++i) {
        char c = text[i];
        switch (c) {
        case '&':
            out.append("&amp;", 5);
            break;
        case '<':
            out.append("&lt;", 4);
            break;
        case '>':
            out.append("&gt;", 4);
            break;
        case '\'':
            out.append("&apos;", 6);
            break;
        case '"':
            out.append("&quot;", 6);
            break;
        default:
            out.append(c);
            break;
        }
    }
    return out;
}

// One pass that gives the same result as replacing "&lt;", "&gt;", "&apos;", "&quot;" and
// then "&amp;" in turn: no replacement character can start or complete another entity.
String xmlUnescape(const String& text) {
    static const struct {
        const char* entity;
        int length;
        char character;
    } entities[] = {{"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&apos;", 6, '\''}, {"&quot;", 6, '"'}, {"&amp;", 5, '&'}};
    if (text.indexOf('&') < 0)
        return text;
    String out;
    out.reserve(text.length());
    const char* p = text.c_str();
    const char* end = p + text.length();
    while (p < end) {
        if (*p == '&') {
            bool replaced = false;
            for (const auto& e : entities) {
                if (end - p >= e.length && std::memcmp(p, e.entity, static_cast<size_t>(e.length)) == 0) {
                    out.append(e.character);
                    p += e.length;
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
        }
        out.append(*p++);
    }
    return out;
}

} // namespace velmio
