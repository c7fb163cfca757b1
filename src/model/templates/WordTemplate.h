#pragma once

#include "grammar/PackedGrammarValue.h"
#include "model/templates/TemplateFormat.h"
#include "vexo/Flags.h"

namespace Morphology {

enum class TWordTemplateFlag : uint8_t {
    /// Used even when the caller asks for the selected templates only.
    Selected = 0x1,
    /// Used even when marked values are not allowed.
    Ordinary = 0x2,
};
using TWordTemplateFlags = Vexo::CFlags<TWordTemplateFlag>;

/// A shape of words that need no dictionary, such as "21st": a prefix, letters of a middle and a suffix, or a
/// list of whole words. A plain value, laid out as in the file.
struct CWordTemplate {
    CPackedGrammarValue grammarValue;
    uint16_t prefixListId = WholeWordListId;
    /// The suffixes, or the whole words.
    uint16_t suffixListId = 0;
    /// A list of one string: the letters that may stand in the middle.
    uint16_t middleListId = 0;
    TWordTemplateFlags flags;
    uint8_t reserved = 0;

    constexpr bool IsWholeWord() const { return prefixListId == WholeWordListId; }
};
static_assert(sizeof(CWordTemplate) == 16);

} // namespace Morphology
