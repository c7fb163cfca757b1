#pragma once

#include <cstdint>
#include <string_view>

// The stored form of templates, shared by their reader and by whoever writes a model.
// docs/formats/g-rules.md describes it.

namespace Morphology {

/// The template id that every word matches. It names no template record.
inline constexpr uint16_t AnyWordTemplateId = 0;
/// From this template id on, the rest of the id is the byte offset of a group of templates.
inline constexpr uint16_t FirstTemplateGroupId = 0xF000;
inline constexpr uint16_t InvalidTemplateId = 0xFFFF;

/// Set in a list id whose other bits are the byte offset of a counted list. An id without it names a list
/// of one string: the string with that id.
inline constexpr uint16_t CountedTemplatesListBit = 0x8000;
/// In place of the prefix list, marks a template of whole words.
inline constexpr uint16_t WholeWordListId = 0x8000;
inline constexpr uint16_t InvalidTemplatesListId = 0xFFFF;

/// In a template string, stands for any letter.
inline constexpr char16_t AnyTemplateLetter = 0xFFFD;

/// These open a diacritic template: the first in Arabic and Farsi models, the second in Georgian ones.
inline constexpr std::u16string_view ArabicTemplateMarker = u"(ar)";
inline constexpr std::u16string_view GeorgianTemplateMarker = u"(ge)";

/// One template, as stored: prefixes and suffixes, or `WholeWordListId` and whole words.
struct CTemplateRecord {
    uint16_t firstListId;
    uint16_t secondListId;

    bool IsWholeWord() const { return firstListId == WholeWordListId; }
};
static_assert(sizeof(CTemplateRecord) == 4);

} // namespace Morphology
