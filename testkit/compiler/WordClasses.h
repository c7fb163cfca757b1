// Sorts the lexemes of a table into the classes that become paradigms. Any thread may call these functions.
#pragma once

#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/compiler/LexemeShape.h"

namespace TestKit {

/// The lexemes that inflect alike.
struct CWordClass {
    /// The class has the general page of its part of speech.
    static constexpr int32_t NoPageKey = 0;

    CPattern pattern;
    std::vector<const CLexicon::CLexeme*> lexemes;
    /// For each cell, branch after branch, how often its forms were met, plus one.
    std::vector<uint64_t> cellWeights;

    // Known once the class is in a model.
    int paradigmId = 0;
    bool isGuessed = false;
    /// The inflexion key by which its paradigm finds its page.
    int32_t pageKey = NoPageKey;

    int GetPartOfSpeech() const { return lexemes.front()->partOfSpeech; }
    /// The share of `cellCount` cells, from `firstCell`, in the use of the class's words.
    double GetShare(size_t firstCell, size_t cellCount) const;
};

/// The larger classes come first, and are the ones kept if a model has no room for all. Appends the lexemes
/// that are in none of them to `skipped`.
std::vector<CWordClass> FindWordClasses(const CLexicon& lexicon, TLanguageId language,
                                        std::vector<CSkippedLexeme>& skipped);

CSkippedLexeme DescribeSkipped(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme,
                               std::string_view reason);

/// What all the forms have in common belongs to the lexeme, as gender does to a noun.
CLexicon::TValue FindLexemeValue(const CLexicon& lexicon, const CPattern& pattern);
void KeepCommonGrammemes(CLexicon::TValue& value, const CLexicon::TValue& other);
/// Leaves the part of speech, without which the value would be laid out in another way.
CLexicon::TValue RemoveLexemeValue(CLexicon::TValue value, const CLexicon::TValue& lexemeValue);

/// A positive weight on the compact log scale, within 16 bits and never the value that stands for none.
int16_t ToStoredQuality(double weight);

} // namespace TestKit
