#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

namespace Morphology {

class CStemDictionary;
struct CMainDictionarySearch;

/// Finds a word in the dictionaries: a stem that begins it, followed by an ending that the stem takes. It
/// searches the main, the second and the user dictionary, then that of the universal language. Forms are
/// appended, and not tested for their letter case. Immutable; the word must outlive it.
class CDictionaryFormMorphoAnalyser {
public:
    CDictionaryFormMorphoAnalyser(const CPreparedWord& word, TAnalysisFlags flags) : word(word), flags(flags)
    {}

    /// The forms of the whole word.
    void Analyse(TFormArray& forms) const;
    /// The same for a caller that has made the first search already. The word must not be empty.
    void Analyse(const CMainDictionarySearch& search, TFormArray& forms) const;
    /// The same in one dictionary alone. Tells whether a stem in lower case gave a form.
    bool AnalyseInDictionary(const CStemDictionary& dictionary, TFormArray& forms) const;

    /// The forms of every beginning of the word, those with marked values included.
    void AnalysePrefixes(TFormArray& forms) const;
    /// Replaces `lengths` by those of the beginnings of the word that are words, ascending. Tells whether a
    /// longer word begins with the whole of it. The universal dictionary plays no part.
    bool FindDictionaryPrefixes(Vexo::CArray<int>& lengths) const;

private:
    const CPreparedWord& word;
    const TAnalysisFlags flags;
};

/// Whether a search with these flags goes on to the dictionary of the universal language.
bool UsesUniversalDictionary(const CLanguageData& data, TAnalysisFlags flags);

} // namespace Morphology
