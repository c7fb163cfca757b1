/*
 * Answers two questions from one table of scripts: which identifier a name has, and which code
 * units a script spans. The ranges are derived from ICU's block data for all scripts in one pass,
 * when a range is first asked for, and are then shared by later calls. They cover whole blocks, so
 * they also hold code units that are not letters.
 */
#include "ulmar/UnicodeScripts.h"

#include "ulmar/data/Lazy.h"
#include "vexo/Errors.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Ulmar::UnicodeScripts {

namespace {

/// A script and the Unicode blocks that it spans, from the first to the last.
struct CScript {
    TScriptId id;
    std::string_view name;
    UBlockCode firstBlock;
    UBlockCode lastBlock;
};

// A row's place here is also its index in `TRanges`. Rows are searched by name or identifier, so
// their order is free. Latin alone spans several blocks, U+0000 to U+024F, digits and punctuation
// included.
constexpr CScript Scripts[] = {
    {TScriptId::Latin, "Latin", UBLOCK_BASIC_LATIN, UBLOCK_LATIN_EXTENDED_B},
    {TScriptId::Greek, "Greek", UBLOCK_GREEK, UBLOCK_GREEK},
    {TScriptId::Cyrillic, "Cyrillic", UBLOCK_CYRILLIC, UBLOCK_CYRILLIC},
    {TScriptId::Armenian, "Armenian", UBLOCK_ARMENIAN, UBLOCK_ARMENIAN},
    {TScriptId::Hebrew, "Hebrew", UBLOCK_HEBREW, UBLOCK_HEBREW},
    {TScriptId::Arabic, "Arabic", UBLOCK_ARABIC, UBLOCK_ARABIC},
    {TScriptId::Devanagari, "Devanagari", UBLOCK_DEVANAGARI, UBLOCK_DEVANAGARI},
    {TScriptId::Thai, "Thai", UBLOCK_THAI, UBLOCK_THAI},
    {TScriptId::Myanmar, "Myanmar", UBLOCK_MYANMAR, UBLOCK_MYANMAR},
    {TScriptId::Georgian, "Georgian", UBLOCK_GEORGIAN, UBLOCK_GEORGIAN},
    {TScriptId::HangulJamo, "HangulJamo", UBLOCK_HANGUL_JAMO, UBLOCK_HANGUL_JAMO},
    {TScriptId::Hiragana, "Hiragana", UBLOCK_HIRAGANA, UBLOCK_HIRAGANA},
    {TScriptId::Katakana, "Katakana", UBLOCK_KATAKANA, UBLOCK_KATAKANA},
    {TScriptId::Han, "Han", UBLOCK_CJK_UNIFIED_IDEOGRAPHS, UBLOCK_CJK_UNIFIED_IDEOGRAPHS},
    {TScriptId::HangulSyllables, "HangulSyllables", UBLOCK_HANGUL_SYLLABLES, UBLOCK_HANGUL_SYLLABLES},
};

using TRanges = std::array<CLetterRange, std::size(Scripts)>;

/// Walks the code units once, in order, so that each script gets the first unit of its first block and the
/// last of its last.
std::unique_ptr<TRanges> FindRanges()
{
    auto ranges = std::make_unique<TRanges>();
    // A zero in `first` cannot mean "not found yet", because Latin really starts at U+0000.
    std::array<bool, std::size(Scripts)> isStarted{};
    for (int code = 0; code <= std::numeric_limits<char16_t>::max(); ++code) {
        const UBlockCode block = ublock_getCode(code);
        for (std::size_t i = 0; i < std::size(Scripts); ++i) {
            if (block == Scripts[i].firstBlock && !isStarted[i]) {
                (*ranges)[i].first = static_cast<char16_t>(code);
                isStarted[i] = true;
            }
            // Overwritten at each unit of the block, so the highest one remains: for Greek,
            // `first` stays 0x370 while `last` climbs to 0x3FF.
            if (block == Scripts[i].lastBlock) {
                (*ranges)[i].last = static_cast<char16_t>(code);
            }
        }
    }
    return ranges;
}

} // namespace

TScriptId GetId(std::string_view name)
{
    // The match is exact, including case: "latin" gives `None`.
    const CScript* script = std::ranges::find(Scripts, name, &CScript::name);
    return script != std::end(Scripts) ? script->id : TScriptId::None;
}

CLetterRange GetRange(TScriptId script)
{
    static std::atomic<const TRanges*> ranges;
    const CScript* found = std::ranges::find(Scripts, script, &CScript::id);
    // `None` has no row, so it fails here; without the check, the index below would lie one past
    // the end of the ranges.
    Vexo::Assert(found != std::end(Scripts));
    return GetOrMake(ranges, FindRanges)[found - std::begin(Scripts)];
}

} // namespace Ulmar::UnicodeScripts
