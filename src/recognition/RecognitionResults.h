#pragma once

#include "recognition/matchers/WordFormsTemplateMatcher.h"
#include "recognition/patterns/ContextPattern.h"

namespace Morphology {

/// Turns what the lookups find into results, keeping what the words of the request can really be read as, and
/// hands them over in batches. Belongs to one request.
class CRecognitionResults {
public:
    explicit CRecognitionResults(const CMorphoNormalContextPattern& pattern) : pattern(pattern) {}

    /// The form was found for this word of the pattern.
    void AddForm(const CInternalForm& form, int wordIndex);
    void AddWordForms(std::span<const CWordFormMatch> matches);
    /// Adds a copy of `result` if a word of the request can be read as the spelling, and tells whether it
    /// can.
    bool AddIfMatches(const CRecognitionResult& result, std::u16string_view spelling, int wordIndex);

    /// Sorts and merges the results added since the last call, and hands them to the collector.
    void Deliver(IRecognitionResultCollector& collector);

private:
    const CMorphoNormalContextPattern& pattern;
    Vexo::CArray<CRecognitionResult> results;

    CWordSpellings GetSpellings(const CInternalForm& form, int wordIndex) const;
    CRecognitionResult Describe(const CInternalForm& form) const;
    void RepeatForOtherVariants(const CInternalForm& form);
};

} // namespace Morphology
