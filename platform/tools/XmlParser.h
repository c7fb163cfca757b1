#pragma once

#include "tools/XmlErrors.h"
#include "tools/XmlNode.h"

#include <unordered_map>

namespace VexaTools {

/// Builds a tree from XML text and keeps it. One thread uses a parser at a time.
///
/// It knows elements, attributes, text, CDATA sections, comments, the five predefined entities and the
/// header; there are no namespaces, document types or numeric references. Texts and attribute values are
/// trimmed.
class CXMLParser {
public:
    /// Replaces the tree. Malformed text raises an error of XmlErrors.h and leaves the part read so far.
    void Parse(std::u16string_view text);

    /// The element "XMLROOT", whose children are the document's top elements. An internal error before the
    /// first parse.
    CXMLNode& GetRoot() const;
    /// The header and the top elements as text.
    Vexo::CUnicodeString GetDocumentText() const;

private:
    class CReader;

    std::unique_ptr<CXMLNode> root;
    std::unordered_map<std::u16string_view, TXMLSharedText> pool; // each key views its value

    TXMLSharedText Intern(Vexo::CUnicodeString text);
};

} // namespace VexaTools
