#pragma once

#include "morphology/AnalysisFlags.h"
#include "morphology/CaseType.h"
#include "text/CaseTypesFactory.h"
#include "text/LetterCaseClass.h"
#include "text/UpperCaseMask.h"
#include "vexo/containers/FastArray.h"

#include <span>
#include <string_view>

namespace Morphology {

/// Whether a case type may raise the lower-case letters of a spelling.
enum class TLowerLetters { Free, Kept };

struct CCaseModeAndMask {
    TCaseMode mode = TCaseMode::Lower;
    /// Empty unless the mode is `Explicit`.
    CUpperCaseMask mask;
};

using CCaseTypeList = Vexo::CFastArray<TCaseType, CaseTypeCount>;

/// The letter-case pattern of a word or form: a case mode, and a class for each letter. Dictionaries keep
/// words in lower case; the pattern says how they may be written. A plain value.
///
/// The spelling operations take the flags of `CCaseTypesFactory`.
class CFormCase {
public:
    /// The pattern of a non-empty word as it is written.
    void InitFromWord(std::u16string_view spelling, TLowerLetters lowerLetters = TLowerLetters::Free);
    /// The same, but the letters at `dashPositions`, and no others, count as dashes.
    void InitFromSpelling(std::u16string_view spelling, std::span<const int> dashPositions,
                          TLowerLetters lowerLetters = TLowerLetters::Free);
    /// The pattern of a form of `length` letters that begins with `text`, from what a dictionary stores.
    /// The mask counts in the mode `Explicit` only, where it may be empty.
    void InitFromMode(std::u16string_view text, int length, TCaseMode newMode,
                      const CUpperCaseMask& mask = {});
    /// Changes the classes of the cased letters to fit the mode; `Explicit` keeps them.
    void SetMode(TCaseMode newMode);

    /// The mode of a word whose cased letters all have this class, which is not `AfterDash`.
    static TCaseMode ModeOfLetterClass(TLetterCaseClass caseClass);
    /// The mode of a non-empty word as it is written.
    static TCaseMode ModeOfWord(std::u16string_view spelling);

    /// False until one of the `Init...` functions has run.
    bool IsComputed() const { return mode != TCaseMode::Unknown; }
    TCaseMode GetMode() const { return mode; }
    TLetterCaseClasses GetClasses() const { return classes.Span(); }
    int Length() const { return classes.Size(); }
    /// What a dictionary would store. An explicit pattern must have a capital among the mask's letters.
    CCaseModeAndMask GetCaseModeAndMask() const;

    /// The case types that give different spellings, ascending.
    CCaseTypeList GetCaseTypes() const;
    /// False when the pattern forbids the case type.
    bool SpellInCaseType(TLanguageId language, TCaseType caseType, std::u16string_view text,
                         Vexo::CTextBuffer& result, TAnalysisFlags flags) const;
    /// Every spelling of a text that is as long as the pattern.
    Vexo::CArray<CWordCaseRecord> GetCaseVariants(TLanguageId language, std::u16string_view text,
                                                  TAnalysisFlags flags) const;
    Vexo::CArray<Vexo::CTextBuffer> GetCaseVariantTexts(TLanguageId language, std::u16string_view text,
                                                        TAnalysisFlags flags) const;

    /// Whether `written` begins with a spelling of the dictionary's `text`.
    bool IsCaseVariant(TLanguageId language, std::u16string_view written, std::u16string_view text,
                       TAnalysisFlags flags) const;
    /// The same, but in the mode `Lower` the very text is always accepted, whatever the flags.
    bool IsSpellingOfCase(TLanguageId language, std::u16string_view written, std::u16string_view text,
                          TAnalysisFlags flags) const;

private:
    static constexpr int InlineLetters = 24;

    Vexo::CFastArray<TLetterCaseClass, InlineLetters> classes;
    TCaseMode mode = TCaseMode::Unknown;
    /// The index of the first letter that is not an accent mark.
    int firstProperLetter = Vexo::NotFound;

    template<class TIsDash>
    void ClassifySpelling(std::u16string_view spelling, TIsDash isDashAt, TLowerLetters lowerLetters);
    TCaseMode DeriveMode() const;
};

/// The case type that a non-empty word is written in: capitalised, in capitals, or else normal.
TCaseType GetCaseTypeOfWord(std::u16string_view spelling);

} // namespace Morphology
