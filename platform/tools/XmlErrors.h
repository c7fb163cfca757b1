/*
 * Defines the errors of XML handling as constants that pair an identifier with a message. They
 * fall into three groups by what the message needs: parser errors start with a line number, tree
 * errors name an element or attribute, and the rest take no arguments. Whoever raises one must
 * give the arguments in the order of the numbered places.
 */
#pragma once

#include "vexo/Errors.h"

namespace VexaTools {

// What the parser raises. Lines are counted from 1.
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_MISSING_SYMBOL{u"ERR_TOOLS_XML_PARSING_MISSING_SYMBOL",
                                                                   u"XML line %0: %1 is expected."};
// Takes the line alone, unlike the error for a missing symbol, which also says what was expected.
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_MISSING_ID{u"ERR_TOOLS_XML_PARSING_MISSING_ID",
                                                               u"XML line %0: a name is expected."};
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL{
    u"ERR_TOOLS_XML_PARSING_UNEXPECTED_SYMBOL", u"XML line %0: %1 is not expected."};
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF{u"ERR_TOOLS_XML_PARSING_UNEXPECTED_EOF",
                                                                   u"XML line %0: the text ends too early."};
// Names neither of the two tags, only the line.
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_TAGS_MISMATCH{
    u"ERR_TOOLS_XML_PARSING_TAGS_MISMATCH", u"XML line %0: the closing tag does not match the open element."};
// XML allows an attribute name once in an element; here %1 is that name.
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_DUPLICATE_ATTRIBUTE{
    u"ERR_TOOLS_XML_PARSING_DUPLICATE_ATTRIBUTE", u"XML line %0: the attribute \"%1\" is repeated."};
// Covers both a header after other content and a second header.
inline constexpr Vexo::CError ERR_TOOLS_XML_PARSING_BAD_HEADER{
    u"ERR_TOOLS_XML_PARSING_BAD_HEADER", u"XML line %0: the header must come first, and only once."};

// For code that finds a parsed tree wanting.
inline constexpr Vexo::CError ERR_TOOLS_XML_TREE_NODE_NOT_FOUND{u"ERR_TOOLS_XML_TREE_NODE_NOT_FOUND",
                                                                u"The XML element \"%0\" is missing."};
// From here on %0 is a name and no longer a line.
inline constexpr Vexo::CError ERR_TOOLS_XML_TREE_INVALID_NODE_VALUE{
    u"ERR_TOOLS_XML_TREE_INVALID_NODE_VALUE", u"The XML element \"%0\" has an invalid value."};
inline constexpr Vexo::CError ERR_TOOLS_XML_TREE_INVALID_ATTRIBUTE_VALUE{
    u"ERR_TOOLS_XML_TREE_INVALID_ATTRIBUTE_VALUE", u"The XML attribute \"%0\" has an invalid value."};
// Gives the attribute but not the element that lacks it.
inline constexpr Vexo::CError ERR_TOOLS_XML_TREE_ATTRIBUTE_NOT_FOUND{
    u"ERR_TOOLS_XML_TREE_ATTRIBUTE_NOT_FOUND", u"The XML attribute \"%0\" is missing."};

// For programs that store or show XML.
inline constexpr Vexo::CError ERR_XML_STRING_IS_TOO_LONG{u"ERR_XML_STRING_IS_TOO_LONG",
                                                         u"A string in the XML document is too long."};
// Concerns the binary form of a document, so there is no line to report.
inline constexpr Vexo::CError ERR_BAD_STRING_TABLE_IN_BINARY_XML_FILE{
    u"ERR_BAD_STRING_TABLE_IN_BINARY_XML_FILE", u"The string table of the binary XML file is damaged."};
inline constexpr Vexo::CError ERR_XML_VIEWER_NOT_FOUND{u"ERR_XML_VIEWER_NOT_FOUND",
                                                       u"No program for viewing XML was found."};

} // namespace VexaTools
