#pragma once

#include "recognition/patterns/ContextPattern.h"

namespace Morphology {

/// The words of a word request, followed by the extra words that the modifier programs of its only language
/// make of them: a word without its particle, say. What is found for an extra word vouches for its source.
class CContextWordPattern final : public CMorphoNormalContextPattern {
public:
    explicit CContextWordPattern(const CRecognitionRequest& request);

    /// For an extra word: the index of its source, and the spellings of the source in the program's case.
    CWordSpellings GetFormSpellings(int wordIndex, std::u16string_view text, const CFormCase& formCase,
                                    TLanguageId language) const override;

private:
    struct CExtraWord {
        int sourceIndex = 0;
        /// In lower case.
        Vexo::CTextBuffer sourceSpelling;
        int programType = 0;
        int length = 0;
    };

    /// A list of one alternative, with its terminator.
    using TOnlyLetter = std::array<char16_t, 2>;

    Vexo::CArray<CExtraWord> extraWords;
    /// The positions of all extra words, one after another.
    Vexo::CArray<TOnlyLetter> letters;
    Vexo::CArray<const char16_t*> positions;

    void MakeExtraWord(int sourceIndex, const CMorphologicalLanguageModel& model);
    bool MayBeUpperCase(const CPatternWord& word) const;
    void AddExtraWords();
    TLanguageId GetLanguage() const { return GetLanguages().front()->GetLanguage(); }
};

} // namespace Morphology
