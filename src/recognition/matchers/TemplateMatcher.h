#pragma once

#include "recognition/matchers/PatternLetterMasks.h"
#include "recognition/patterns/ContextPattern.h"

namespace Morphology {

/// What matching has shown about the words of a block.
struct CBlockStatus {
    TWordMask withApostrophe = 0;
    TWordMask withForm = 0;
    TWordMask withLowerCaseForm = 0;

    void operator|=(const CBlockStatus& other)
    {
        withApostrophe |= other.withApostrophe;
        withForm |= other.withForm;
        withLowerCaseForm |= other.withLowerCaseForm;
    }
};

/// Finds the forms of one language that the words of a block may spell: the endings in one walk from the ends
/// of the words, then the stems in one walk of each dictionary. Made on the stack for one run.
///
/// Each form has the index of its word in the pattern. It still has to pass `MatchSpelling`.
class CTemplateMatcher {
public:
    /// All matchers that share `forms` stop at this many for each word of the request.
    static constexpr int MaxFormsPerWord = 300;

    CTemplateMatcher(const CMorphoContextPattern& pattern, const CWordBlock& block, const CLanguageData& data,
                     CPatternMaskTable& masks, TFormArray& forms);

    /// The dictionaries of the language, and other sources unless every word is found in lower case.
    CBlockStatus MatchWholeWords();
    /// Stems without an ending, outside the main dictionary, and cached words.
    void MatchDictionaryLookup();
    /// All sources, and forms with marked values too.
    void MatchParts();

private:
    /// An ending that some words may end with.
    struct CTemplateMatch {
        int endingId = 0;
        TWordMask words = 0;
        Vexo::CTextBuffer text;
    };

    /// An ending that completes the stem text at hand to the length of some words.
    struct CFittingEnding {
        int endingId = 0;
        TWordMask words = 0;
        int wordLength = 0;
    };

    const CMorphoContextPattern& pattern;
    const CWordBlock block;
    const CLanguageData& data;
    CPatternMaskTable& masks;
    TFormArray& forms;
    const int64_t maxFormCount;
    TAnalysisFlags creatorFlags = TAnalysisFlag::OneFormPerStem;
    CBlockStatus status;

    Vexo::CArray<CTemplateMatch> endings;
    Vexo::CArray<CFittingEnding> fittingEndings;
    TFormArray newForms;

    template<class TAction>
    void WithStartState(TReadingDirection direction, TAction action) const;

    void MatchOwnDictionaries();
    void KeepOnlyEmptyEnding();
    void MatchEndings();
    void MergeEqualEndings();
    void MatchStems(const CStemDictionary& dictionary, const CLanguageData& owner);
    template<class TState>
    void FindFittingEndings(const TState& stemState);
    void AddStemForms(const CStemDictionary& dictionary, const CLanguageData& owner, std::u16string_view text,
                      uint32_t entry);
    void MatchCache();
    void MatchDigitTemplates();
    void MatchUniversalWords();

    bool AreAll(TWordMask words) const { return words == block.GetAllWords(); }
    bool IsFull() const { return forms.Size() >= maxFormCount; }
    void KeepNewForms(int place);
};

} // namespace Morphology
