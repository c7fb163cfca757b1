#pragma once

#include "analysis/dictionary/Lemmatizer.h"
#include "dictionary/StemDictionary.h"
#include "morphology/LanguageProcessor.h"

namespace Morphology {

/// Hands a collector the lexeme of each lemma stem whose grammar value a template allows. It lives for one
/// operation on one thread.
class CLexemeFilter final : public IStemProcessor {
public:
    CLexemeFilter(const CLanguageData& data, const IGrammemeTemplate& filter, ILexemeCollector& collector,
                  TAnalysisFlags flags)
        : data(data), filter(filter), collector(collector), lemmatizer(data, flags)
    {}

    /// A stem without a paradigm is an internal error.
    bool ProcessStem(const CStem& stem) override;

private:
    const CLanguageData& data;
    const IGrammemeTemplate& filter;
    ILexemeCollector& collector;
    const CLemmatizer lemmatizer;
};

} // namespace Morphology
