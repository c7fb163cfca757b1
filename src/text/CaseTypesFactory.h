#pragma once

#include "morphology/AnalysisFlags.h"
#include "morphology/CaseType.h"
#include "text/LetterCaseClass.h"
#include "ulmar/LetterTable.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/Array.h"

#include <string_view>

namespace Morphology {

/// The spelling flags under which nothing but the letter case changes.
inline constexpr TAnalysisFlags CaseOnlySpelling{TAnalysisFlag::ExactAccents, TAnalysisFlag::ExactVowels};

/// What a spelling does with the letters of one kind: accented ones, compound ones or Arabic vowels.
enum class TLetterTreatment : uint8_t {
    /// None has been met. The first splits the spelling into a simplified and a kept one.
    Undecided = 0,
    /// Accents and vowels are dropped, compound letters spelled out.
    Simplified = 1,
    Kept = 2,
    /// Accents in Arabic, which are written or not letter by letter: each splits the spelling anew.
    DecidedPerLetter = 3,
};

/// One spelling of a word.
struct CWordCaseRecord {
    Vexo::CTextBuffer text;
    TCaseType caseType = TCaseType::Normal;
    TLetterTreatment accents = TLetterTreatment::Kept;
    TLetterTreatment compoundLetters = TLetterTreatment::Kept;
    TLetterTreatment vowels = TLetterTreatment::Kept;
};

/// Spells a lower-case text in the case types that the classes of its letters allow. Cheap to make, and
/// immutable. Of the flags it reads `ExactAccents`, `ExpandCompoundLetters` and `ExactVowels`.
class CCaseTypesFactory {
public:
    CCaseTypesFactory(TLanguageId language, TAnalysisFlags flags);

    /// Spells the text in one case type, simplifying all that the flags let it. When the case type is
    /// impossible it returns false, and `result` holds the letters before the one that forbids it.
    bool CreateVariant(std::u16string_view text, TLetterCaseClasses classes, TCaseType caseType,
                       Vexo::CTextBuffer& result) const;

    /// Appends every spelling of a non-empty text, ordered by case type. Accents and compound letters, where
    /// the flags let them vary, give a spelling for each treatment. So do Arabic vowels with `ExactVowels`;
    /// without it they are dropped.
    void CreateAllVariants(std::u16string_view text, TLetterCaseClasses classes,
                           Vexo::CArray<CWordCaseRecord>& records) const;

    /// Whether `written` begins with one of the spellings that `CreateAllVariants` would give.
    bool HasVariant(std::u16string_view text, TLetterCaseClasses classes, std::u16string_view written) const;

private:
    const Ulmar::CLetterTable& letters;
    const TLanguageId language;
    const TAnalysisFlags flags;
};

} // namespace Morphology
