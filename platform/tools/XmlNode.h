#pragma once

#include "vexo/UnicodeString.h"

#include <memory>
#include <string_view>
#include <vector>

namespace VexaTools {

/// A name or an attribute value, shared by all the places in a document that repeat it.
using TXMLSharedText = std::shared_ptr<const Vexo::CUnicodeString>;

enum class TXMLTextKind { Plain, CData };

/// An XML element, which owns its children. Many threads may read a tree that nobody changes.
/// An empty element or attribute name is an internal error everywhere.
class CXMLNode {
public:
    static constexpr int NoLine = -1;

    explicit CXMLNode(std::u16string_view name, int line = NoLine);
    CXMLNode(TXMLSharedText name, int line);
    CXMLNode(const CXMLNode&) = delete;
    CXMLNode& operator=(const CXMLNode&) = delete;
    ~CXMLNode();

    const Vexo::CUnicodeString& GetName() const { return *name; }
    /// The line of the start tag in the parsed document.
    int GetLine() const { return line; }
    /// The characters inside the element, before its first child.
    const Vexo::CUnicodeString& GetText() const { return text.characters; }
    /// The characters after the element, up to the next sibling or the end of the parent.
    const Vexo::CUnicodeString& GetTail() const { return tail.characters; }
    /// Adds characters after all that the element holds: to its text, or to the tail of its last child.
    /// Once any part of a text is CDATA, all of it is written so.
    void AppendText(std::u16string_view characters, TXMLTextKind kind = TXMLTextKind::Plain);

    /// Of a root: what stands in the document's header after "xml ".
    const Vexo::CUnicodeString& GetHeader() const { return header; }
    void SetHeader(std::u16string_view content) { header = content; }

    int GetAttributeCount() const { return static_cast<int>(attributes.size()); }
    /// The index of the attribute, or `Vexo::NotFound`.
    int FindAttribute(std::u16string_view attributeName) const;
    const Vexo::CUnicodeString& GetAttributeName(int index) const { return *GetAttribute(index).name; }
    const Vexo::CUnicodeString& GetAttributeValue(int index) const { return *GetAttribute(index).value; }
    void AddAttribute(std::u16string_view attributeName, std::u16string_view value);
    void AddAttribute(TXMLSharedText attributeName, TXMLSharedText value);

    int GetChildCount() const { return childCount; }
    // Each of these is null when there is no such element.
    CXMLNode* GetParent() const { return parent; }
    CXMLNode* GetFirstChild() const { return firstChild.get(); }
    CXMLNode* GetLastChild() const { return lastChild; }
    CXMLNode* GetNextSibling() const { return next.get(); }
    CXMLNode* GetFirstChild(std::u16string_view childName) const;
    CXMLNode* GetNextSibling(std::u16string_view siblingName) const;

    /// Adds a last child.
    CXMLNode& AddChild(std::unique_ptr<CXMLNode> child);
    /// Deletes a child with its subtree and its tail.
    void RemoveChild(CXMLNode& child);

    /// The header of a root as a line; empty when there is none.
    Vexo::CUnicodeString WriteHeader() const;
    /// The element and its subtree, indented by `depth` tabs and one more per level; lines end with CR LF.
    Vexo::CUnicodeString WriteNode(int depth = 0) const;

private:
    struct CText {
        Vexo::CUnicodeString characters;
        bool isCData = false;

        void WriteTo(Vexo::CUnicodeString& out) const;
    };

    struct CAttribute {
        TXMLSharedText name;
        TXMLSharedText value;
    };

    CXMLNode* parent = nullptr;
    CXMLNode* previous = nullptr;
    std::unique_ptr<CXMLNode> next;
    std::unique_ptr<CXMLNode> firstChild;
    CXMLNode* lastChild = nullptr;
    int childCount = 0;

    TXMLSharedText name;
    CText text;
    CText tail;
    Vexo::CUnicodeString header;
    std::vector<CAttribute> attributes;
    int line;

    const CAttribute& GetAttribute(int index) const;
    bool IsEmptyElement() const { return childCount == 0 && text.characters.IsEmpty(); }
    void WriteStart(Vexo::CUnicodeString& out, int depth) const;
    void WriteEnd(Vexo::CUnicodeString& out, int depth) const;
    void WriteTail(Vexo::CUnicodeString& out, int parentDepth) const;
};

} // namespace VexaTools
