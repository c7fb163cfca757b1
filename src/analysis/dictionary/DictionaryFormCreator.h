#pragma once

#include "analysis/Results.h"
#include "dictionary/Stem.h"
#include "language/LanguageData.h"

namespace Morphology {

/// Turns a stem into finished dictionary forms. Cheap to make, and immutable.
///
/// Every variant gets the flags passed with the stem, and `OutsideAlphabet` where the stem deserves it.
/// Without a language model a stem gives one form with no ending and no grammar.
class CDictionaryFormCreator {
public:
    /// Of `flags` it reads `AllowMarkedValues` and `OneFormPerStem`. The forms keep `lexemeFlags`, to make
    /// their lexemes with.
    CDictionaryFormCreator(const CLanguageData& data, TAnalysisFlags flags, TAnalysisFlags lexemeFlags = {})
        : data(data), flags(flags), lexemeFlags(lexemeFlags)
    {}

    /// Appends a form for each inflexion of the stem that has this ending, and tells whether there was any.
    /// `textLength` is what `IForm::GetTextLength` will answer; -1 stands for the form's own length.
    bool CreateForms(const CStem& stem, int endingId, int textLength, TVariantFlags variantFlags,
                     TFormArray& forms) const;
    /// Appends a form for each ending of the stem, with a variant for each inflexion that has it.
    void CreateAllForms(const CStem& stem, int textLength, TVariantFlags variantFlags,
                        TFormArray& forms) const;

private:
    const CLanguageData& data;
    const TAnalysisFlags flags;
    const TAnalysisFlags lexemeFlags;
};

} // namespace Morphology
