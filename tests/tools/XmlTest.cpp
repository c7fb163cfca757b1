/*
 * Drives the XML parser with literal documents and checks the text it writes back, the errors it
 * raises and the tree it builds. A helper parses a text and returns the document as written, so
 * one call serves both round trips and malformed input. The tree tests keep the parser alive while
 * they use references to its nodes.
 */
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tools/XmlEntities.h"
#include "tools/XmlParser.h"

using namespace VexaTools;
using Vexo::CUnicodeString;

namespace {

CUnicodeString Rewrite(std::u16string_view text)
{
    CXMLParser parser;
    parser.Parse(text);
    return parser.GetDocumentText();
}

} // namespace

TEST(Xml, WritesWhatItParsedInAStableForm)
{
    // Text is trimmed and escaped anew: &amp;lt; is read as &lt; and written back the same, while
    // &#65; is not decoded, so its ampersand becomes &amp;. Text that came from CDATA is written
    // as CDATA, and a ]]> inside it is split over two sections.
    const std::pair<std::u16string_view, CUnicodeString> cases[] = {
        {u" <a ></a >loose<?other x?><!-- c --><b/>", u"<a/>\r\n<b/>\r\n"},
        {u"<?xml version='1.0' ?><a/>", u"<?xml version='1.0'?>\r\n<a/>\r\n"},
        {u"<a> x &amp;lt; &#65; & </a>", u"<a>x &amp;lt; &amp;#65; &amp;</a>\r\n"},
        {u"<a p = ' \"1\" ' q=\"&apos;\"/>", u"<a p=\"&quot;1&quot;\" q=\"&apos;\"/>\r\n"},
        {u"<a>x<![CDATA[ <]]]]>></a>", u"<a><![CDATA[x <]]]]><![CDATA[>]]></a>\r\n"},
        {u"<a>t<b><c/>u</b><d>v</d><![CDATA[w]]></a>",
         u"<a>t\r\n\t<b>\r\n\t\t<c/>\r\n\r\n\tu\r\n\t</b>\r\n\t<d>v</d>\r\n\r\n<![CDATA[w]]>\r\n</a>\r\n"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Rewrite(text), written);
        EXPECT_EQ(Rewrite(written), written);
    }
    EXPECT_EQ(EscapeXml(u"a<b"), u"a&lt;b");
}

TEST(Xml, EachErrorGivesItsIdAndLine)
{
    // The third field joins the line, the symbol and the last parameter; where an error has no
    // symbol, both others read 0. A line feed advances the line and a carriage return does not,
    // and an unclosed quote gives the line on which its value begins.
    const std::tuple<std::u16string_view, Vexo::CError, CUnicodeString> cases[] = {
        {u"<a\nb c>", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"2|=|"},
        {u"<a b=\n\n1>", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"3|\"'|"},
        {u"<a b='1\n>", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"1|'|"},
        {u"<a></a b>", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"1|>|"},
        {u"<![DATA[", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"1|[CDATA[|"},
        {u"<![CDATA[x", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"1|]]>|"},
        {u"<!--\n-- -->", ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, u"2|>|"},
        {u"\r\r< a>", ERR_TOOLS_XML_PARSING_MISSING_ID, u"1|0|0"},
        {u"<a =''>", ERR_TOOLS_XML_PARSING_MISSING_ID, u"1|0|0"},
        {u"<", ERR_TOOLS_XML_PARSING_MISSING_ID, u"1|0|0"},
        {u"</a>", ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL, u"1|/|"},
        {u"<!DOCTYPE a>", ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL, u"1|D|"},
        {u"<a>x\n", ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF, u"2|0|0"},
        {u"<a/", ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF, u"1|0|0"},
        {u"<a>\r\n</A>", ERR_TOOLS_XML_PARSING_TAGS_MISMATCH, u"2|0|0"},
        {u"<a b='' b='\n'/>", ERR_TOOLS_XML_PARSING_DUPLICATE_ATTRIBUTE, u"2|b|"},
        {u"<a/><?xml v?>", ERR_TOOLS_XML_PARSING_BAD_HEADER, u"1|0|0"},
        {u"<?xml v?><?xml v?>", ERR_TOOLS_XML_PARSING_BAD_HEADER, u"1|0|0"},
    };
    for (const auto& [text, error, parameters] : cases) {
        SCOPED_TRACE(Vexo::ToUtf8(text));
        try {
            Rewrite(text);
            ADD_FAILURE();
        } catch (const Vexo::CCheckException& raised) {
            EXPECT_TRUE(raised.Is(error)) << raised.what();
            EXPECT_EQ(Vexo::Concat({raised.GetParameter(0), u"|", raised.GetParameter(1), u"|",
                                    raised.GetParameter(2)}),
                      parameters);
        }
    }
}

TEST(Xml, EveryCutOfADocumentRaises)
{
    const std::u16string_view text = u"<a p = 'q'><?x?><!--c--><![CDATA[d]]><b/>t</a >";
    // Even the longest cut lacks the final >, so no cut holds a complete element a.
    for (size_t length = 1; length < text.size(); ++length) {
        EXPECT_THROW(Rewrite(text.substr(0, length)), Vexo::CCheckException) << length;
    }
}

TEST(Xml, TheTreeCanBeWalkedAndPruned)
{
    CXMLParser parser;
    EXPECT_INTERNAL_ERROR(parser.GetRoot());
    parser.Parse(u"<p><g><x/></g><h/>\n<g n='1'>two</g><g/></p>");
    CXMLNode& parent = *parser.GetRoot().GetFirstChild(u"p");
    CXMLNode& first = *parent.GetFirstChild(u"g");
    CXMLNode& second = *first.GetNextSibling(u"g");
    EXPECT_EQ(second.GetText(), u"two");
    EXPECT_EQ(second.GetLine(), 2);
    EXPECT_EQ(second.GetAttributeValue(second.FindAttribute(u"n")), u"1");
    // Equal names share one stored string, so the names of two nodes can be compared by address.
    EXPECT_EQ(&first.GetName(), &second.GetName());
    EXPECT_EQ(second.GetNextSibling(u"h"), nullptr);
    EXPECT_INTERNAL_ERROR(parent.GetFirstChild(u""));

    parent.RemoveChild(second);
    // With the second g gone, the last child is the empty g. After the three removals only h is
    // left, and the added i makes two.
    parent.RemoveChild(*parent.GetLastChild());
    parent.RemoveChild(first);
    parent.AddChild(std::make_unique<CXMLNode>(u"i")).AddAttribute(u"k", u"v");
    EXPECT_EQ(parent.GetChildCount(), 2);
    EXPECT_EQ(parent.WriteNode(1), u"\t<p>\r\n\t\t<h/>\r\n\t\t<i k=\"v\"/>\r\n\t</p>\r\n");
}

TEST(Xml, DepthAndWidthDoNotExhaustTheStack)
{
    constexpr int count = 200000;
    CUnicodeString text;
    for (const std::u16string_view tag : {u"<a>", u"</a>", u"<b/>"}) {
        for (int i = 0; i < count; ++i) {
            text += tag;
        }
    }
    CXMLParser parser;
    parser.Parse(text);
    // The nested a elements count as one child of the root, and the 200000 b elements stand beside
    // it.
    EXPECT_EQ(parser.GetRoot().GetChildCount(), count + 1);
}
