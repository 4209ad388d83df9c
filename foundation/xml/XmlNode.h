#pragma once
// XmlNode: the small element tree through which all structured text is written and read
// (service requests and replies, settings records, profile options, module messages).
//
// An element has a name, a text and child elements, nothing else. Attributes exist only in
// the text form: the parser turns each attribute into a child element, and the compact
// writer turns each leaf child into an attribute, so a record written indented (children as
// elements) or compact (leaves as attributes) reads back the same way.
//
// A node owns its children and deletes them with itself. Child order is insertion order;
// lookups by name ignore ASCII case and return the first match.
//
// Not thread-safe: one tree is used by one thread at a time. XmlNode::empty() alone may be
// read from any thread. Allocation failure throws MemoryException (from String and Array);
// nothing else throws.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

class XmlNode {
public:
    // Elements nested deeper than this make parse() fail.
    static constexpr int MaxDepth = 256;

    XmlNode();                          // named "xml"
    explicit XmlNode(const char* name); // null: empty name
    XmlNode(const char* name, const char* text);
    XmlNode(const XmlNode& other); // deep copy
    XmlNode(XmlNode&& other) noexcept;
    XmlNode& operator=(const XmlNode& other); // deep copy
    XmlNode& operator=(XmlNode&& other) noexcept;
    ~XmlNode();

    // The permanently empty element named "xml" that child() gives for a missing name: its
    // text reads as empty, false and 0. It is const, so nothing can be written into it;
    // getOrAddChild() is the writable path. Never destroyed.
    static const XmlNode& empty();

    String name;
    String text;

    // Deletes all children; name back to "xml", text empty.
    void clear();

    String getName() const { return name; }
    String getText() const { return text; }
    bool getTextAsBool() const; // "yes", "true", "1" in any case (the rule of parseBool)

    int childCount() const { return m_children.count; }
    // i in [0, childCount()); the node stays owned by this one.
    XmlNode& childAt(int i) { return *m_children[i]; }
    const XmlNode& childAt(int i) const { return *m_children[i]; }

    // Appends a new child (null name or text: empty) and returns it; owned by this node.
    XmlNode& addChild(const char* name, const char* text = nullptr);
    // Index of the first child whose name equals name ignoring ASCII case; -1 for none or a
    // null name.
    int indexOfChild(const char* name) const;
    // That child, or empty() when there is none.
    const XmlNode& child(const char* name) const;
    // That child, or a new empty child appended under that name.
    XmlNode& getOrAddChild(const char* name);

    // Writes the element into out (replacing its contents). indent >= 0: every child as an
    // element, indent tabs before this element's tag, one more per level, lines ended by
    // CR LF. indent -1 (compact): one line; leaf children become attributes, only children
    // with children of their own are written as elements. shortEmptyTags: an element
    // without element children and without text ends in "/>" (children always use it).
    void toString(String& out, int indent, bool shortEmptyTags) const;
    void toCompactString(String& out, bool shortEmptyTags) const { toString(out, -1, shortEmptyTags); }
    String toCompactString(bool shortEmptyTags) const {
        String out;
        toCompactString(out, shortEmptyTags);
        return out;
    }

    // Reads a document into this node, which is emptied first (name and text empty). The
    // parser is forgiving: comments, processing instructions and declarations are dropped,
    // attributes become children (before the child elements, in document order), closing
    // names are not compared, text after the root's end is more content of the root.
    // Returns false for a null text, a "<" without a following ">", a comment, processing
    // instruction or declaration without its closing sequence (the rest of the text from its
    // opening is dropped), and elements nested deeper than MaxDepth. Whatever was built
    // before a failure stays in the node.
    bool parse(const char* text);
    // The same for a received buffer of length bytes that need not end in a 0: reads it up to
    // its end or its first 0 byte. False, leaving the node alone, for a null or empty buffer.
    bool parse(const char* data, int length);
    // Reads the whole file and parses it; false when the file cannot be read (the node is
    // then left as it was) or parse() fails.
    bool parseFile(const char* path);

private:
    void deleteChildren();
    void appendChild(XmlNode* child);
    void write(String& out, int indent, bool shortEmptyTags) const;

    Array<XmlNode*> m_children{10};
};

// The five entities. Escaping replaces "&" first, then "<", ">", "'" and '"'; unescaping
// recognises "&lt;", "&gt;", "&apos;", "&quot;" and, last, "&amp;" (so "&amp;lt;" reads as
// "&lt;"). Numeric character references and other entities are kept as they are.
String xmlEscape(const String& text);
String xmlUnescape(const String& text);

} // namespace velmio
