/*
 * Parses XML text into a node tree in one forward pass and writes the tree back as text. The
 * reader keeps the unread text in `rest` and the innermost open element in `current`: a start tag
 * moves `current` down, a closing tag moves it up, and character data is appended to it. Text is
 * consumed through `Advance`, which also counts the lines that errors report. Names and attribute
 * values go through the parser's pool, so equal ones share a string. The new root must exist
 * before the reader is constructed, which binds to it.
 */
#include "tools/XmlParser.h"

#include "tools/XmlEntities.h"

#include <algorithm>

namespace VexaTools {

using Vexo::CUnicodeString;

namespace {

// `<` and `=` end a name too, so `<a<b>` reads the name `a` and then fails on an empty attribute
// name.
constexpr std::u16string_view NameStops = u" \r\n\t>/<=";
constexpr std::u16string_view Quotes = u"\"'";
constexpr std::u16string_view HeaderStart = u"xml ";
constexpr size_t NoPosition = std::u16string_view::npos;

} // namespace

/// One pass over one text.
class CXMLParser::CReader {
public:
    CReader(CXMLParser& parser, std::u16string_view text)
        : parser(parser), root(parser.GetRoot()), current(&root), rest(text)
    {}

    void ReadDocument();

private:
    CXMLParser& parser;
    CXMLNode& root;
    CXMLNode* current; // the element whose content is being read
    std::u16string_view rest;
    int line = 1;

    void ReadCharacterData();
    void ReadTag();
    void ReadInstruction();
    void ReadStartTag();
    void ReadAttribute(CXMLNode& element);
    void ReadClosingTag();
    void ReadMarkup();

    std::u16string_view Advance(size_t count);
    bool Accept(std::u16string_view expected);
    void Expect(std::u16string_view expected);
    void ExpectMore() const;
    void AdvanceOverSpaces();
    void SkipSpaces();
    std::u16string_view ReadUntil(std::u16string_view end);
    CUnicodeString ReadName();

    [[noreturn]] void Fail(const Vexo::CError& error) const;
    [[noreturn]] void Fail(const Vexo::CError& error, std::u16string_view subject) const;
};

void CXMLParser::CReader::ReadDocument()
{
    for (AdvanceOverSpaces(); !rest.empty(); AdvanceOverSpaces()) {
        ReadCharacterData();
        if (Accept(u"<")) {
            ReadTag();
        }
    }
    if (current != &root) {
        Fail(ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF);
    }
}

void CXMLParser::CReader::ReadCharacterData()
{
    // Without another `<`, `find` gives `npos` and `Advance` takes all that is left. Each run is
    // trimmed on its own, so `a <!--x--> b` yields the text `ab`.
    current->AppendText(DecodeXml(Vexo::Trimmed(Advance(rest.find(u'<')))));
}

void CXMLParser::CReader::ReadTag()
{
    if (Accept(u"!")) {
        ReadMarkup();
    } else if (Accept(u"/")) {
        ReadClosingTag();
    } else if (Accept(u"?")) {
        ReadInstruction();
    } else {
        ReadStartTag();
    }
}

void CXMLParser::CReader::ReadInstruction()
{
    // The first `?` must be the one before `>`, so `<?a?b?>` fails.
    std::u16string_view content = ReadUntil(u"?");
    while (!content.empty() && Vexo::IsSpace(content.back())) {
        content.remove_suffix(1);
    }
    Expect(u">");
    if (!content.starts_with(HeaderStart)) {
        return;
    }
    // Trailing spaces are gone by now, so a header that gets this far is not empty, and `IsEmpty`
    // tells whether one was read before.
    if (root.GetChildCount() > 0 || !root.GetHeader().IsEmpty()) {
        Fail(ERR_TOOLS_XML_PARSING_BAD_HEADER);
    }
    root.SetHeader(content.substr(HeaderStart.size()));
}

void CXMLParser::CReader::ReadStartTag()
{
    const TXMLSharedText name = parser.Intern(ReadName());
    // The element joins the tree before its attributes are read, so an error in them leaves it
    // there. `line` is still that of the name, even if the tag spans several lines.
    CXMLNode& element = current->AddChild(std::make_unique<CXMLNode>(name, line));
    for (SkipSpaces(); !rest.starts_with(u'/') && !rest.starts_with(u'>'); SkipSpaces()) {
        ReadAttribute(element);
    }
    if (Accept(u"/")) {
        ExpectMore();
    } else {
        current = &element;
    }
    Expect(u">");
}

void CXMLParser::CReader::ReadAttribute(CXMLNode& element)
{
    const TXMLSharedText name = parser.Intern(ReadName());
    SkipSpaces();
    Expect(u"=");
    SkipSpaces();
    if (Quotes.find(rest.front()) == NoPosition) {
        Fail(ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, Quotes);
    }
    const std::u16string_view quote = Advance(1);
    const std::u16string_view value = Vexo::Trimmed(ReadUntil(quote));
    if (element.FindAttribute(*name) != Vexo::NotFound) {
        Fail(ERR_TOOLS_XML_PARSING_DUPLICATE_ATTRIBUTE, *name);
    }
    element.AddAttribute(name, parser.Intern(DecodeXml(value)));
}

void CXMLParser::CReader::ReadClosingTag()
{
    // Without this test `</XMLROOT>` would match the name of the root, and `current` would become
    // null.
    if (current == &root) {
        Fail(ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL, u"/");
    }
    if (ReadName() != current->GetName()) {
        Fail(ERR_TOOLS_XML_PARSING_TAGS_MISMATCH);
    }
    SkipSpaces();
    Expect(u">");
    current = current->GetParent();
}

void CXMLParser::CReader::ReadMarkup()
{
    ExpectMore();
    if (rest.starts_with(u'[')) {
        Expect(u"[CDATA[");
        // CDATA is kept as it stands, neither trimmed nor decoded.
        current->AppendText(ReadUntil(u"]]>"), TXMLTextKind::CData);
    } else if (rest.starts_with(u'-')) {
        Expect(u"--");
        // The first `--` has to be the end of the comment, so `<!--a--b-->` fails at `b`.
        ReadUntil(u"--");
        Expect(u">");
    } else {
        // Document types end up here: `<!DOCTYPE` is reported with the subject `D`.
        Fail(ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL, rest.substr(0, 1));
    }
}

/// Takes at most `count` units off the text.
std::u16string_view CXMLParser::CReader::Advance(size_t count)
{
    // `substr` cuts a `count` that is too large, so callers can pass the `npos` of a failed search
    // to take everything.
    const std::u16string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    line += static_cast<int>(std::ranges::count(taken, u'\n'));
    return taken;
}

bool CXMLParser::CReader::Accept(std::u16string_view expected)
{
    if (!rest.starts_with(expected)) {
        return false;
    }
    Advance(expected.size());
    return true;
}

void CXMLParser::CReader::Expect(std::u16string_view expected)
{
    if (!Accept(expected)) {
        Fail(ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, expected);
    }
}

void CXMLParser::CReader::ExpectMore() const
{
    if (rest.empty()) {
        Fail(ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF);
    }
}

void CXMLParser::CReader::AdvanceOverSpaces()
{
    Advance(rest.find_first_not_of(Vexo::GetUnicodeSpaces()));
}

// For use inside a tag, where the text must not end yet; between elements `AdvanceOverSpaces`
// allows that.
void CXMLParser::CReader::SkipSpaces()
{
    AdvanceOverSpaces();
    ExpectMore();
}

std::u16string_view CXMLParser::CReader::ReadUntil(std::u16string_view end)
{
    const size_t length = rest.find(end);
    if (length == NoPosition) {
        Fail(ERR_TOOLS_XML_PARSING_MISSING_SYMBOL, end);
    }
    // The end mark is consumed but not returned: with `ab?>` and the mark `?`, the result is `ab`
    // and `>` is left.
    return Advance(length + end.size()).substr(0, length);
}

CUnicodeString CXMLParser::CReader::ReadName()
{
    const std::u16string_view name = Advance(rest.find_first_of(NameStops));
    if (name.empty()) {
        Fail(ERR_TOOLS_XML_PARSING_MISSING_ID);
    }
    ExpectMore();
    return DecodeXml(name);
}

void CXMLParser::CReader::Fail(const Vexo::CError& error) const
{
    Vexo::GenerateCheck(error, Vexo::UnicodeStr(line), u"0", u"0");
}

void CXMLParser::CReader::Fail(const Vexo::CError& error, std::u16string_view subject) const
{
    Vexo::GenerateCheck(error, Vexo::UnicodeStr(line), subject);
}

void CXMLParser::Parse(std::u16string_view text)
{
    // The text may be a part of the old tree, such as a document inside a CDATA section.
    const auto oldRoot = std::exchange(root, std::make_unique<CXMLNode>(u"XMLROOT"));
    pool.clear();
    CReader(*this, text).ReadDocument();
}

CXMLNode& CXMLParser::GetRoot() const
{
    Vexo::Assert(root != nullptr);
    return *root;
}

CUnicodeString CXMLParser::GetDocumentText() const
{
    // The root itself is not written, nor is text that stands before its first child.
    CUnicodeString text = GetRoot().WriteHeader();
    for (const CXMLNode* child = root->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
        text += child->WriteNode();
    }
    return text;
}

TXMLSharedText CXMLParser::Intern(CUnicodeString text)
{
    if (const auto found = pool.find(text); found != pool.end()) {
        return found->second;
    }
    const auto shared = std::make_shared<const CUnicodeString>(std::move(text));
    // The key has to view the string that the entry owns; a view of the parameter would dangle
    // once the function returns.
    return pool.emplace(*shared, shared).first->second;
}

} // namespace VexaTools
