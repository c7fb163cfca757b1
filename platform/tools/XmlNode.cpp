/*
 * Holds an XML element as a node of a linked tree and writes it back as indented text. A node owns
 * its first child, and each child owns its next sibling; the links to the parent, the previous
 * sibling and the last child own nothing. Text before the first child belongs to the element, and
 * text after a child is kept as that child's tail. Lookups walk the sibling chain, while deletion
 * and writing follow the links in loops.
 */
#include "tools/XmlNode.h"

#include "tools/XmlEntities.h"
#include "vexo/Errors.h"

#include <utility>

// Nothing here recurses, so no document is too deep or too wide for the stack.

namespace VexaTools {

using Vexo::Assert;
using Vexo::CUnicodeString;

namespace {

constexpr std::u16string_view LineEnd = u"\r\n";
constexpr char16_t Indent = u'\t';

CXMLNode* FindFrom(CXMLNode* node, std::u16string_view name)
{
    // Names are never empty, so an empty one could match nothing and is taken for a mistake of the
    // caller.
    Assert(!name.empty());
    while (node != nullptr && node->GetName() != name) {
        node = node->GetNextSibling();
    }
    return node;
}

TXMLSharedText Share(std::u16string_view text)
{
    return std::make_shared<const CUnicodeString>(text);
}

} // namespace

CXMLNode::CXMLNode(std::u16string_view name, int line) : CXMLNode(Share(name), line) {}

CXMLNode::CXMLNode(TXMLSharedText name, int line) : name(std::move(name)), line(line)
{
    Assert(this->name != nullptr && !this->name->IsEmpty());
}

CXMLNode::~CXMLNode()
{
    // Each node hands its children to the list of those still to delete, and so dies alone.
    std::unique_ptr<CXMLNode> doomed = std::move(firstChild);
    while (doomed != nullptr) {
        if (doomed->firstChild != nullptr) {
            // The children are put in front of the remaining list: the last child takes over what
            // followed the node, then the node points to its first child. The order matters, since
            // the second move would otherwise overwrite the rest of the list and delete it.
            doomed->lastChild->next = std::move(doomed->next);
            doomed->next = std::move(doomed->firstChild);
        }
        doomed = std::move(doomed->next);
    }
}

void CXMLNode::AppendText(std::u16string_view characters, TXMLTextKind kind)
{
    CText& target = lastChild != nullptr ? lastChild->tail : text;
    target.characters += characters;
    // One CDATA piece marks the whole run, so plain text joined to it is later written inside the
    // section too.
    target.isCData = target.isCData || kind == TXMLTextKind::CData;
}

int CXMLNode::FindAttribute(std::u16string_view attributeName) const
{
    Assert(!attributeName.empty());
    for (int i = 0; i < GetAttributeCount(); ++i) {
        if (*attributes[i].name == attributeName) {
            return i;
        }
    }
    return Vexo::NotFound;
}

const CXMLNode::CAttribute& CXMLNode::GetAttribute(int index) const
{
    Assert(index >= 0 && index < GetAttributeCount());
    return attributes[index];
}

void CXMLNode::AddAttribute(std::u16string_view attributeName, std::u16string_view value)
{
    AddAttribute(Share(attributeName), Share(value));
}

void CXMLNode::AddAttribute(TXMLSharedText attributeName, TXMLSharedText value)
{
    Assert(attributeName != nullptr && !attributeName->IsEmpty() && value != nullptr);
    // Duplicates are not checked for here; FindAttribute returns the first of equal names.
    attributes.push_back({std::move(attributeName), std::move(value)});
}

CXMLNode* CXMLNode::GetFirstChild(std::u16string_view childName) const
{
    return FindFrom(GetFirstChild(), childName);
}

CXMLNode* CXMLNode::GetNextSibling(std::u16string_view siblingName) const
{
    return FindFrom(GetNextSibling(), siblingName);
}

CXMLNode& CXMLNode::AddChild(std::unique_ptr<CXMLNode> child)
{
    Assert(child != nullptr);
    // Chosen before the last child changes: the new node hangs on the old last one, or on the
    // parent if it is the first.
    std::unique_ptr<CXMLNode>& holder = lastChild != nullptr ? lastChild->next : firstChild;
    child->parent = this;
    child->previous = std::exchange(lastChild, child.get());
    holder = std::move(child);
    ++childCount;
    return *lastChild;
}

void CXMLNode::RemoveChild(CXMLNode& child)
{
    Assert(child.parent == this);
    // The neighbour's back link, or the last child, is corrected while the node is still alive to
    // be read.
    CXMLNode*& backLink = child.next != nullptr ? child.next->previous : lastChild;
    backLink = child.previous;
    std::unique_ptr<CXMLNode>& holder = child.previous != nullptr ? child.previous->next : firstChild;
    // Taking over the next sibling deletes the removed node with its subtree and its tail, so the
    // reference is dead after this line.
    holder = std::move(child.next);
    --childCount;
}

CUnicodeString CXMLNode::WriteHeader() const
{
    return header.IsEmpty() ? CUnicodeString() : Vexo::Concat({u"<?xml ", header, u"?>", LineEnd});
}

CUnicodeString CXMLNode::WriteNode(int depth) const
{
    Assert(depth >= 0);
    CUnicodeString out;
    WriteStart(out, depth);
    const CXMLNode* open = this;
    const CXMLNode* child = GetFirstChild();
    // Walks the tree depth first without a stack: "open" is the innermost element not yet closed,
    // and "child" the next one to write. With no child left, the open element is closed and the
    // walk goes on with its sibling, one level up.
    while (child != nullptr || open != this) {
        if (child != nullptr) {
            child->WriteStart(out, ++depth);
            open = std::exchange(child, child->GetFirstChild());
        } else {
            // The end tag stands at the element's own depth, its tail at that of the parent, hence
            // the decrement in between.
            open->WriteEnd(out, depth--);
            open->WriteTail(out, depth);
            child = open->GetNextSibling();
            open = open->parent;
        }
    }
    WriteEnd(out, depth);
    return out;
}

void CXMLNode::WriteStart(CUnicodeString& out, int depth) const
{
    out.append(depth, Indent);
    out += u'<';
    AppendEscapedXml(out, *name);
    for (const CAttribute& attribute : attributes) {
        out += u' ';
        AppendEscapedXml(out, *attribute.name);
        out += u"=\"";
        AppendEscapedXml(out, *attribute.value);
        out += u'"';
    }
    if (IsEmptyElement()) {
        out += u"/>";
        return;
    }
    out += u'>';
    text.WriteTo(out);
    if (childCount > 0) {
        out += LineEnd;
    }
}

void CXMLNode::WriteEnd(CUnicodeString& out, int depth) const
{
    if (!IsEmptyElement()) {
        // Without children the end tag follows the text on the same line, so an indent would
        // become part of the text.
        out.append(childCount > 0 ? depth : 0, Indent);
        out += u"</";
        AppendEscapedXml(out, *name);
        out += u'>';
    }
    out += LineEnd;
}

void CXMLNode::WriteTail(CUnicodeString& out, int parentDepth) const
{
    if (!tail.characters.IsEmpty()) {
        out += LineEnd;
        out.append(parentDepth, Indent);
        tail.WriteTo(out);
        out += LineEnd;
    }
}

void CXMLNode::CText::WriteTo(CUnicodeString& out) const
{
    if (!isCData) {
        AppendEscapedXml(out, characters);
        return;
    }
    // The mark that ends a section cannot stand inside one, so it is split between two.
    CUnicodeString split = characters;
    // "a]]>b" is written as a section with "a]]" followed by one with ">b", which a parser joins
    // to the same text.
    split.Replace(u"]]>", u"]]]]><![CDATA[>");
    out += Vexo::Concat({u"<![CDATA[", split, u"]]>"});
}

} // namespace VexaTools
