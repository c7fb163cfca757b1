#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

namespace Morphology {

struct CMainDictionarySearch;

/// Analyses a word: runs the dictionary, template and compound analysers in this order, as the flags allow,
/// and tests their forms against the word's letter case. Immutable; the word must outlive it.
///
/// A word that is empty or longer than `MaxWordLength` gives no results.
class CLanguageMorphoAnalyser {
public:
    /// A caller that has searched the main dictionary for the word may pass what it found.
    explicit CLanguageMorphoAnalyser(const CPreparedWord& word, const CMainDictionarySearch* search = nullptr)
        : word(word), search(search)
    {}

    /// Prepares the text and replaces the contents of `forms` by its analyses.
    static void AnalyseText(const CLanguageData& data, std::u16string_view text, TAnalysisFlags flags,
                            TFormArray& forms);

    /// Appends the forms of the word. `runFlags` add to the word's own.
    void Analyse(TFormArray& forms, TAnalysisFlags runFlags = {}) const;
    /// Replaces the contents of `lexemes` by those of the word's forms, each once.
    void GetLexemes(TLexemeArray& lexemes) const;
    /// Replaces the contents of `lexemes` by the dictionary words whose lemma the word is and whose grammar
    /// is compatible with `value`, each once. Null accepts any grammar.
    void GetLexemesWithGrammarValue(const IGrammarValue* value, TLexemeArray& lexemes) const;

    /// Appends the dictionary and template forms of every beginning of the word, whatever their letter case.
    /// The word must have `NoCompounds`, and neither `NoDictionaryForms` nor `StopAtFirstSuccess`.
    void AnalyseCompoundPart(TFormArray& forms) const;

private:
    const CPreparedWord& word;
    const CMainDictionarySearch* const search;

    void RunAnalysers(TAnalysisFlags flags, TFormArray& forms) const;
    bool MayBeCompound() const;
};

} // namespace Morphology
