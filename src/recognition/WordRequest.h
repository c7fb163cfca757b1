#pragma once

#include "analysis/NumberRecognizer.h"
#include "recognition/RecognitionResults.h"
#include "recognition/patterns/ContextWordPattern.h"

namespace Morphology {

enum class TRecognitionLookupMode { CacheDictionary, DictionaryLookup, Analysis, Numbers, Split };

/// Answers one word request: a pass over all words for each lookup mode that the request enables, and in it a
/// lookup, with its own batch of results, for each spelling of a word. Made on the stack.
class CWordRequest {
public:
    CWordRequest(const CRecognitionRequest& request, CPatternMaskTable& masks,
                 IRecognitionResultCollector& collector)
        : pattern(request), masks(masks), collector(collector), results(pattern)
    {}

    void Run();

private:
    const CContextWordPattern pattern;
    CPatternMaskTable& masks;
    IRecognitionResultCollector& collector;
    CRecognitionResults results;
    /// Of the lookup under way.
    TFormArray forms;
    /// Made when first needed.
    std::optional<CNumberRecognizer> numberRecognizer;

    void RunPass(TRecognitionLookupMode mode);
    void LookUpSpellings(TRecognitionLookupMode mode, int wordIndex);
    void LookUp(TRecognitionLookupMode mode, std::u16string_view spelling, int wordIndex);
    void RunMode(TRecognitionLookupMode mode, std::u16string_view spelling, int wordIndex);

    void LookUpInDictionaries(const CLanguageData& data, std::u16string_view spelling);
    void Analyse(const CLanguageData& data, std::u16string_view spelling, int wordIndex);
    void RecognizeNumber(std::u16string_view spelling);
    void SplitAtSeparators(std::u16string_view spelling, int wordIndex);
    bool SplitAt(std::u16string_view spelling, int position, int wordIndex);
    bool AnalysePart(const CLanguageData& data, std::u16string_view part, TFormArray& partForms) const;
};

} // namespace Morphology
