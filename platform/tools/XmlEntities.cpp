/*
 * Translates between the five reserved characters of XML and their entities, with one table
 * serving both directions. Escaping looks a letter up and appends its entity; decoding matches
 * entities at each position and shrinks the text within its own buffer.
 */
#include "tools/XmlEntities.h"

#include <algorithm>

namespace VexaTools {

using Vexo::CUnicodeString;

namespace {

struct CEntity {
    char16_t letter;
    std::u16string_view text;
};

constexpr CEntity Entities[] = {
    {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'&', u"&amp;"}, {u'\'', u"&apos;"}, {u'"', u"&quot;"},
};

const CEntity* FindByLetter(char16_t letter)
{
    const CEntity* const found = std::ranges::find(Entities, letter, &CEntity::letter);
    return found == std::end(Entities) ? nullptr : found;
}

const CEntity* FindAtStart(std::u16string_view text)
{
    // No entity is the beginning of another, so the order of the table doesn't matter.
    const CEntity* const found = std::ranges::find_if(
        Entities, [text](const CEntity& entity) { return text.starts_with(entity.text); });
    return found == std::end(Entities) ? nullptr : found;
}

} // namespace

CUnicodeString EscapeXml(CUnicodeString text)
{
    if (std::ranges::none_of(text, FindByLetter)) {
        return text;
    }
    CUnicodeString escaped;
    AppendEscapedXml(escaped, text);
    return escaped;
}

void AppendEscapedXml(CUnicodeString& out, std::u16string_view text)
{
    for (const char16_t letter : text) {
        if (const CEntity* const entity = FindByLetter(letter)) {
            out += entity->text;
        } else {
            out += letter;
        }
    }
}

CUnicodeString DecodeXml(CUnicodeString text)
{
    size_t length = std::min(text.find(u'&'), text.size());
    // Writing never overtakes reading, as an entity is longer than its letter. In "a&lt;b" the
    // letter goes to index 1 while reading jumps from 1 to 5, and the length ends as 3. Output is
    // not read again, so "&amp;lt;" gives "&lt;".
    for (size_t position = length; position < text.size(); ++length) {
        const CEntity* const entity = FindAtStart(text.View().substr(position));
        text[length] = entity != nullptr ? entity->letter : text[position];
        position += entity != nullptr ? entity->text.size() : 1;
    }
    text.resize(length);
    return text;
}

} // namespace VexaTools
