#pragma once

#include "dictionary/Stem.h"
#include "language/LanguageData.h"
#include "trigrams/TrigramTables.h"

namespace Morphology {

/// Finds the trigrams of the words of a language's main dictionary, by part of speech. A generator is run
/// once, by one thread, and borrows the language data.
class CTrigramGenerator {
public:
    CTrigramGenerator(const CTrigramGenerator&) = delete;
    CTrigramGenerator& operator=(const CTrigramGenerator&) = delete;

    /// The letters that trigrams may have. A word with any other is an internal error.
    static Vexo::CUnicodeSet GetLetters(const CLanguageData& data);
    /// Abbreviations and words in mixed case say nothing about how the language is spelt.
    static bool TakesStem(const CStem& stem)
    {
        return stem.attributes.caseMode != TCaseMode::AllUpper &&
               stem.attributes.caseMode != TCaseMode::Explicit;
    }

    /// Hands over the inner trigrams of every part of speech, then those that end a word, then those that
    /// start one.
    void Generate(ITrigramOutput& output);

protected:
    /// Raises `ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED` when there are too many letters.
    explicit CTrigramGenerator(const CLanguageData& data);
    ~CTrigramGenerator() = default;

    const CLanguageData& GetData() const { return data; }
    CTrigramTables& GetTables(int partOfSpeech);

    virtual void ProcessStem(const CStem& stem) = 0;
    /// Called after the last stem.
    virtual void Finish() {}

private:
    const CLanguageData& data;
    const CTrigramAlphabet alphabet;
    /// By part of speech.
    std::vector<CTrigramTables> tables;
};

} // namespace Morphology
