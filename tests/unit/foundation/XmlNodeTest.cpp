#include "foundation/xml/XmlNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace velmio;

namespace {

std::string written(const XmlNode& node, int indent, bool shortEmptyTags) {
    String out("left over");
    node.toString(out, indent, shortEmptyTags);
    return out.c_str();
}

// Name, text and children, recursively, as one line: name"text"[children...].
std::string shape(const XmlNode& node) {
    std::string s = node.name.c_str();
    s.append("\"").append(node.text.c_str()).append("\"");
    if (node.childCount() > 0) {
        s += "[";
        for (int i = 0; i < node.childCount(); ++i) {
            if (i)
                s += " ";
            s += shape(node.childAt(i));
        }
        s += "]";
    }
    return s;
}

XmlNode rootWithLeaves() {
    XmlNode root("Root");
    root.addChild("a", "1");
    root.addChild("b", "");
    return root;
}

std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<e>";
    for (int i = 0; i < depth; ++i)
        s += "</e>";
    return s;
}

} // namespace

TEST(XmlNode, WriterFormsByteForByte) {
    XmlNode root = rootWithLeaves();
    EXPECT_EQ(written(root, 0, true), "<Root>\r\n\t<a>1</a>\r\n\t<b/>\r\n</Root>\r\n");
    EXPECT_EQ(written(root, -1, true), "<Root a=\"1\" b=\"\"/>");
    String compact;
    root.toCompactString(compact, true);
    EXPECT_EQ(compact, "<Root a=\"1\" b=\"\"/>");

    // Text next to element children, escaping, nesting, a deeper start indent.
    XmlNode record("r", "x<y");
    record.addChild("c").addChild("d");
    record.getOrAddChild("c").addChild("f", "\"q\"");
    EXPECT_EQ(written(record, 0, true),
              "<r>\r\n\t<c>\r\n\t\t<d/>\r\n\t\t<f>&quot;q&quot;</f>\r\n\t</c>\r\n\tx&lt;y\r\n</r>\r\n");
    EXPECT_EQ(written(record, 1, true),
              "\t<r>\r\n\t\t<c>\r\n\t\t\t<d/>\r\n\t\t\t<f>&quot;q&quot;</f>\r\n\t\t</c>\r\n\t\tx&lt;y\r\n\t</r>\r\n");
    EXPECT_EQ(written(record, -1, true), "<r><c d=\"\" f=\"&quot;q&quot;\"/>x&lt;y</r>");

    // Without short tags only the top element is written long; its children still use them.
    EXPECT_EQ(written(XmlNode("e"), 0, false), "<e></e>\r\n");
    EXPECT_EQ(written(XmlNode("e"), -1, false), "<e></e>");
    EXPECT_EQ(written(root, 0, false), "<Root>\r\n\t<a>1</a>\r\n\t<b/>\r\n</Root>\r\n");
}

TEST(XmlNode, WritingIntoItsOwnTextIsSafe) {
    XmlNode node("n", "t");
    node.toString(node.text, -1, true);
    EXPECT_EQ(node.text, "<n>t</n>");
}

TEST(XmlNode, EscapeAndUnescape) {
    EXPECT_EQ(xmlEscape("a&b<c>d'e\"f"), "a&amp;b&lt;c&gt;d&apos;e&quot;f");
    EXPECT_EQ(xmlUnescape("a&amp;b&lt;c&gt;d&apos;e&quot;f"), "a&b<c>d'e\"f");
    // "&amp;" is replaced last: &amp;lt; is the text &lt;, not <.
    EXPECT_EQ(xmlUnescape("&amp;lt;"), "&lt;");
    EXPECT_EQ(xmlEscape(xmlUnescape("&amp;lt;")), "&amp;lt;");
    // Other entities and numeric references are kept; a lone or cut-off "&" too.
    EXPECT_EQ(xmlUnescape("&#60;&nbsp;&&am"), "&#60;&nbsp;&&am");
}

TEST(XmlNode, ForgivingParse) {
    struct Case {
        const char* document;
        const char* shape;
    } cases[] = {
        // Comment directly followed by an element; declaration, processing instruction, doctype.
        {"<!-- note --><a>1</a>", "a\"1\""},
        {"<?xml version=\"1.0\"?>\r\n<!DOCTYPE x>\r\n<a><?pi x?><b>2</b><!-- c --></a>\r\n", "a\"\"[b\"2\"]"},
        // Attributes become children before the child elements, in document order.
        {"<r z=\"1\" y='2'><c/><d>t</d></r>", "r\"\"[z\"1\" y\"2\" c\"\" d\"t\"]"},
        // Entities in text and attributes; text is trimmed.
        {"<a v=\"&amp;lt;&quot;\">  &amp;lt; &gt; </a>", "a\"&lt; >\"[v\"&lt;\"\"]"},
        // Text around child elements is joined and trimmed.
        {"<a> x <b/> y </a>", "a\"x y\"[b\"\"]"},
        // Closing names are not compared; text after the root's end is content of the root.
        {"<a><b></c><d/></a><e/>", "a\"\"[b\"\" d\"\" e\"\"]"},
        // A stray closing tag at the top ends the document.
        {"<a/></x><b/>", "a\"\""},
        // Names end at a blank, "/" or ">"; attribute reading stops at a piece without "=" and at
        // an unquoted value (what was read stays).
        {"<a\tk=\"1\"\r\nj=\"2\" flag/>", "a\"\"[k\"1\" j\"2\"]"},
        {"<a k=\"1\" j=2 m=\"3\"/>", "a\"\"[k\"1\"]"},
        {"<a k=\"1>", "a\"\""},
        // No element at all.
        {"", "\"\""},
        {"just text", "\"\""},
    };
    for (const Case& c : cases) {
        XmlNode node;
        EXPECT_TRUE(node.parse(c.document)) << c.document;
        EXPECT_EQ(shape(node), c.shape) << c.document;
    }
}

TEST(XmlNode, ParseFailuresKeepWhatWasBuilt) {
    struct Case {
        const char* document;
        const char* shape;
    } cases[] = {
        {"<a><b>1</b><c", "a\"\"[b\"1\"]"},             // "<" without ">"
        {"<a><b>1</b><!-- open <c/>", "a\"\"[b\"1\"]"}, // comment not closed: the rest is dropped
        {"<a><b/><?pi", "a\"\"[b\"\"]"},                // processing instruction not closed
        {"<a><b/><!DOCTYPE", "a\"\"[b\"\"]"},           // declaration not closed
    };
    for (const Case& c : cases) {
        XmlNode node;
        EXPECT_FALSE(node.parse(c.document)) << c.document;
        EXPECT_EQ(shape(node), c.shape) << c.document;
    }
    XmlNode node = rootWithLeaves();
    EXPECT_FALSE(node.parse(nullptr));
    EXPECT_EQ(node.name, "Root"); // a null text leaves the node alone
}

TEST(XmlNode, ParseOfABufferEndsAtItsLengthOrFirstZero) {
    const char buffer[] = "<a k=\"1\"/><b/>\0<c/>"; // no 0 after the first 10 bytes
    XmlNode node;
    EXPECT_TRUE(node.parse(buffer, 10));
    EXPECT_EQ(shape(node), "a\"\"[k\"1\"]");
    EXPECT_TRUE(node.parse(buffer, static_cast<int>(sizeof buffer - 1)));
    EXPECT_EQ(shape(node), "a\"\"[k\"1\" b\"\"]"); // nothing after the 0
    node = rootWithLeaves();
    EXPECT_FALSE(node.parse(buffer, 0));
    EXPECT_FALSE(node.parse(nullptr, 5));
    EXPECT_EQ(node.name, "Root"); // an empty buffer leaves the node alone
}

TEST(XmlNode, NestingLimit) {
    XmlNode node;
    EXPECT_TRUE(node.parse(nested(XmlNode::MaxDepth).c_str()));
    EXPECT_FALSE(node.parse(nested(XmlNode::MaxDepth + 1).c_str()));

    // 100,000 nested elements: a clean failure, the tree stops at the limit.
    EXPECT_FALSE(node.parse(nested(100000).c_str()));
    int depth = 1;
    for (const XmlNode* n = &node; n->childCount() > 0; n = &n->childAt(0))
        ++depth;
    EXPECT_EQ(depth, XmlNode::MaxDepth);
    String out;
    node.toString(out, 0, true); // the tree that was built is usable
    EXPECT_GT(out.length(), 0);
}

TEST(XmlNode, LookupIgnoresCaseAndMissingChildReadsEmpty) {
    XmlNode node("SessionSettings");
    node.addChild("FileTransfer", "yes");
    node.addChild("filetransfer", "no");
    EXPECT_EQ(node.indexOfChild("filetransfer"), 0);
    EXPECT_EQ(node.indexOfChild("FILETRANSFER"), 0);
    EXPECT_TRUE(node.child("fileTransfer").getTextAsBool());
    EXPECT_EQ(node.indexOfChild(nullptr), -1);

    const XmlNode& missing = node.child("Chat");
    EXPECT_EQ(&missing, &XmlNode::empty());
    EXPECT_EQ(missing.getName(), "xml");
    EXPECT_TRUE(missing.getText().isEmpty());
    EXPECT_FALSE(missing.getTextAsBool());
    EXPECT_EQ(missing.getText().toInt64(), 0);
    EXPECT_EQ(missing.child("deeper").childCount(), 0);
    EXPECT_EQ(&node.child(nullptr), &XmlNode::empty());

    // getOrAddChild is the writable path: it appends once, then finds.
    node.getOrAddChild("Chat").text = "1";
    node.getOrAddChild("chat").text = "true";
    EXPECT_EQ(node.childCount(), 3);
    EXPECT_TRUE(node.child("CHAT").getTextAsBool());
    EXPECT_EQ(XmlNode::empty().getText(), "");
}

TEST(XmlNode, CopyClearAndMove) {
    XmlNode original = rootWithLeaves();
    original.getOrAddChild("a").addChild("deep", "x");
    XmlNode copy(original);
    original.getOrAddChild("a").getOrAddChild("deep").text = "changed";
    EXPECT_EQ(shape(copy), "Root\"\"[a\"1\"[deep\"x\"] b\"\"]");

    XmlNode assigned("other");
    assigned = copy;
    XmlNode& self = assigned;
    assigned = self;
    EXPECT_EQ(shape(assigned), shape(copy));
    XmlNode moved(std::move(assigned));
    EXPECT_EQ(shape(moved), shape(copy));
    moved.addChild("more"); // the moved-to list still grows

    copy.clear();
    EXPECT_EQ(shape(copy), "xml\"\"");
}

TEST(XmlNode, RoundTripThroughBothForms) {
    XmlNode record("SessionSettings");
    record.addChild("picture_quality", "3");
    record.addChild("note", "a <b> & 'c' \"d\"");
    XmlNode& features = record.addChild("PresenterFeatures");
    features.addChild("FileTransfer", "yes");
    features.addChild("Empty", "");
    features.addChild("Group").addChild("Inner", "x");
    record.addChild("Viewer").addChild("Pointer", "no");

    for (int indent : {0, -1}) {
        String out;
        record.toString(out, indent, true);
        XmlNode back;
        ASSERT_TRUE(back.parse(out.c_str())) << out.c_str();
        EXPECT_EQ(shape(back), shape(record)) << out.c_str();
    }
}

TEST(XmlNode, ManySiblings) {
    std::string document = "<list>";
    for (int i = 0; i < 50000; ++i)
        document += "<i v=\"" + std::to_string(i) + "\"/>";
    document += "</list>";
    XmlNode node;
    ASSERT_TRUE(node.parse(document.c_str()));
    ASSERT_EQ(node.childCount(), 50000);
    EXPECT_EQ(node.childAt(49999).child("v").getText(), "49999");
}

TEST(XmlNode, ParseFile) {
    char path[] = "/tmp/velmio-xml-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char content[] = "<?xml version=\"1.0\"?>\n<config><item>1</item></config>\n";
    ASSERT_EQ(write(fd, content, sizeof content - 1), static_cast<ssize_t>(sizeof content - 1));
    close(fd);

    XmlNode node;
    EXPECT_TRUE(node.parseFile(path));
    EXPECT_EQ(shape(node), "config\"\"[item\"1\"]");
    unlink(path);

    EXPECT_FALSE(node.parseFile(path));
    EXPECT_EQ(node.name, "config"); // unchanged when the file cannot be read
    EXPECT_FALSE(node.parseFile(nullptr));
}
