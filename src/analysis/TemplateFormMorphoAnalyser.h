#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"
#include "model/templates/WordTemplate.h"

namespace Morphology {

/// Recognises words by their shape, such as "21st", with the word templates of the language. It matches the
/// word as written, and appends forms in the order of the templates. Immutable; the word must outlive it.
class CTemplateFormMorphoAnalyser {
public:
    /// Of the flags it reads `SelectedTemplatesOnly` and `AllowMarkedValues`.
    CTemplateFormMorphoAnalyser(const CPreparedWord& word, TAnalysisFlags flags)
        : word(word), requiredFlags(GetRequiredFlags(flags))
    {}

    /// The flags that a template must have to be used under these analysis flags.
    static TWordTemplateFlags GetRequiredFlags(TAnalysisFlags flags);

    /// A form of the whole word for each grammar value that a matching template has.
    void Analyse(TFormArray& forms) const;
    /// A form for every listed word that begins the word, and for the longest beginning of every other
    /// template.
    void AnalysePrefixes(TFormArray& forms) const;

private:
    const CPreparedWord& word;
    const TWordTemplateFlags requiredFlags;
};

} // namespace Morphology
