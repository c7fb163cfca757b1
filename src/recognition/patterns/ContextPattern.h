// A context pattern is a request as the lookups and the matchers see it. It borrows the request, and belongs
// to the one call that answers it.
#pragma once

#include "engine/LanguageProcessor.h"
#include "recognition/CacheDictionary.h"
#include "recognition/patterns/PatternWord.h"

#include <optional>

namespace Morphology {

using TSpellings = Vexo::CArray<Vexo::CTextBuffer>;

/// The languages and the options of a request, and some words to look for.
class CMorphoContextPattern {
public:
    CMorphoContextPattern(const CMorphoContextPattern&) = delete;
    CMorphoContextPattern& operator=(const CMorphoContextPattern&) = delete;

    const CRecognitionRequest& GetRequest() const { return request; }
    bool HasFlag(TRecognitionRequestFlag flag) const { return request.flags.Has(flag); }
    /// What the request's flags ask of an analyser.
    TAnalysisFlags GetAnalysisFlags() const;
    /// Those with a valid identifier.
    std::span<const Vexo::CPtr<const CLanguageProcessor>> GetLanguages() const { return languages.Span(); }
    /// Null when the request has none.
    const CCacheDictionary* GetCacheDictionary() const { return cacheDictionary; }
    const Vexo::CUnicodeSet& GetOptionalCharacters() const { return optionalCharacters; }
    /// Vowel marks are then matched apart from the letters.
    bool IsArabic() const { return isArabic; }
    /// How forms are spelled for this request: with or without accents, and in Arabic without vowel marks.
    TAnalysisFlags GetSpellingFlags() const;

    int GetWordCount() const { return words.Size(); }
    const CPatternWord& GetWord(int index) const { return words[index]; }
    int GetBlockCount() const { return (words.Size() + CWordBlock::MaxSize - 1) / CWordBlock::MaxSize; }
    CWordBlock GetBlock(int block) const;

protected:
    explicit CMorphoContextPattern(const CRecognitionRequest& request);
    ~CMorphoContextPattern() = default;

    /// The positions must live as long as the pattern.
    void AddWord(std::span<const char16_t* const> positions) { words.Append(positions, optionalCharacters); }

private:
    const CRecognitionRequest& request;
    const CCacheDictionary* cacheDictionary = nullptr;
    Vexo::CFastArray<Vexo::CPtr<const CLanguageProcessor>, 2> languages;
    Vexo::CUnicodeSet optionalCharacters;
    bool isArabic = false;
    Vexo::CArray<CPatternWord> words;
};

/// The spellings under which something that was found may stand in a word of the request.
struct CWordSpellings {
    int wordIndex = 0;
    TSpellings texts;
};

/// The words of the request themselves.
class CMorphoNormalContextPattern : public CMorphoContextPattern {
public:
    explicit CMorphoNormalContextPattern(const CRecognitionRequest& request);
    virtual ~CMorphoNormalContextPattern() = default;

    /// Of a form with this lower-case text and letter case that was found for a word of the pattern.
    virtual CWordSpellings GetFormSpellings(int wordIndex, std::u16string_view text,
                                            const CFormCase& formCase, TLanguageId language) const;
    /// The spelling as it stands in the word, or nothing if the word cannot be read so.
    std::optional<Vexo::CUnicodeString> MatchSpelling(std::u16string_view spelling, int wordIndex) const;
};

} // namespace Morphology
