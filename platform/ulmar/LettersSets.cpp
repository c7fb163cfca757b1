/*
 * Builds the process-wide letter sets, each kept in a static slot of its accessor and filled
 * through `GetOrMake`. Accents, Arabic vowels and dashes come from the same lists that the
 * header's `Is...` tests read. Non-spacing marks are collected from ICU's character data, and
 * vowels grow from a list of small letters, first by accented forms and then by capitals.
 */
#include "ulmar/LettersSets.h"

#include "ulmar/data/CaseMapping.h"
#include "ulmar/data/Lazy.h"
#include "ulmar/data/LetterData.h"

#include <unicode/uchar.h>

namespace Ulmar::LettersSets {

namespace {

using TLazySet = std::atomic<const Vexo::CUnicodeSet*>;

constexpr UChar32 EndOfCodeUnits = 0x10000;

/// Small vowels whose accented forms `AccentedLetters` does not already give.
constexpr CLetterList PlainVowels = u"aeiouyæœıəơưẠ-ỹ"
                                    u"αεηιουω"
                                    u"аеиоуыэюяієәөүұӣӯѣѵ"
                                    u"աեէըիոօ"
                                    u"აეიოუ"
                                    u"\u064E-\u0650"
                                    u"\u1161-\u1175";

/// Written as a vowel under a breve, but consonants.
constexpr std::u16string_view Semivowels = u"йў";

const Vexo::CUnicodeSet& SetOf(TLazySet& slot, std::u16string_view letters)
{
    return GetOrMake(slot, [&] { return std::make_unique<Vexo::CUnicodeSet>(letters); });
}

std::unique_ptr<Vexo::CUnicodeSet> MakeNonSpacingMarks()
{
    auto marks = std::make_unique<Vexo::CUnicodeSet>();
    Vexo::CUnicodeSet* target = marks.get();
    const auto addRange = [](const void* context, UChar32 start, UChar32 limit,
                             UCharCategory category) -> UBool {
        // ICU's `limit` is exclusive, hence the `limit - 1` below: the run U+0300 to U+036F
        // arrives as 0x300 and 0x370.
        if (category == U_NON_SPACING_MARK && limit <= EndOfCodeUnits) {
            Vexo::CUnicodeSet* set = *static_cast<Vexo::CUnicodeSet* const*>(context);
            set->AddRange(static_cast<char16_t>(start), static_cast<char16_t>(limit - 1));
        }
        return static_cast<UBool>(limit < EndOfCodeUnits);
    };
    // The context is a pointer to const, so it carries the address of `target`; the callback can
    // then change the set without casting const away.
    u_enumCharTypes(addRange, &target);
    return marks;
}

std::unique_ptr<Vexo::CUnicodeSet> MakeVowels()
{
    Vexo::CUnicodeSet small;
    PlainVowels.ForEachRange([&](CLetterRange range) { small.AddRange(range.first, range.last); });
    for (const auto& [plainLetter, accented] : AccentedLetters) {
        if (small.Has(plainLetter)) {
            small.Add(accented);
        }
    }
    // Must follow the loop, which can bring these in as accented forms of и and у, and precede the
    // capitals, so that Й and Ў stay out too.
    small -= Vexo::CUnicodeSet(Semivowels);

    auto vowels = std::make_unique<Vexo::CUnicodeSet>(small);
    for (const TLanguageId language : {Languages::Neutral, Languages::Turkish}) {
        const CCaseMapping cases(Describe(language));
        for (const char16_t letter : small) {
            vowels->Add(cases.Upper(letter));
        }
    }
    return vowels;
}

} // namespace

const Vexo::CUnicodeSet& Accents()
{
    static TLazySet set;
    return SetOf(set, AccentLetters);
}

const Vexo::CUnicodeSet& ArabicVowels()
{
    static TLazySet set;
    return SetOf(set, ArabicVowelLetters);
}

const Vexo::CUnicodeSet& DashPunctuationMarks()
{
    static TLazySet set;
    return SetOf(set, DashLetters);
}

const Vexo::CUnicodeSet& NonSpacingMarks()
{
    static TLazySet set;
    return GetOrMake(set, MakeNonSpacingMarks);
}

const Vexo::CUnicodeSet& Vowels()
{
    static TLazySet set;
    return GetOrMake(set, MakeVowels);
}

} // namespace Ulmar::LettersSets
