// The host's side of recognition requests, with words written as "[cl][ao]t". In words and in results '?'
// stands for the unknown letter and '~' for the carry.
#pragma once

#include "morphology/Recognition.h"

#include <algorithm>
#include <string>
#include <vector>

using TWords = std::vector<std::u16string>;

/// Owns the positions of one word.
class CWrittenWord {
public:
    // Splits the text into one list of letters for each position: "[cl][ao]t" gives "cl", "ao" and
    // "t". Every '[' needs a later ']', and "[]" gives an empty list.
    explicit CWrittenWord(std::u16string text)
    {
        std::ranges::replace(text, u'?', Ulmar::Symbols::Unknown);
        std::ranges::replace(text, u'~', Ulmar::Symbols::Carry);
        for (size_t i = 0; i < text.size(); ++i) {
            // Outside brackets `end` equals `i`, which marks a position with a single letter.
            const size_t end = text[i] == u'[' ? text.find(u']', i) : i;
            lists.push_back(end == i ? text.substr(i, 1) : text.substr(i + 1, end - i - 1));
            i = end;
        }
        // Pointers are taken only once all the lists are in place, since a growing vector moves
        // its strings and short ones hold their letters inside themselves.
        for (const auto& list : lists) {
            positions.push_back(list.c_str());
        }
    }
    // Moving the vector of strings leaves the strings where they are, so the pointers stay valid.
    // Declaring this also rules out copying, after which the pointers would still lead to the
    // strings of the source.
    CWrittenWord(CWrittenWord&&) = default;

    std::span<const char16_t* const> GetPositions() const { return positions; }

private:
    TWords lists;
    std::vector<const char16_t*> positions;
};

inline std::string ShowSpelling(std::u16string spelling)
{
    std::ranges::replace(spelling, Ulmar::Symbols::Carry, u'~');
    return Vexo::ToUtf8(spelling);
}

struct CRequestLanguage final : Morphology::IRecognitionLanguage {
    Vexo::CPtr<Morphology::ILanguageProcessor> processor;
    Vexo::CUnicodeSet optionalCharacters;

    // In the initialisers `processor` is the parameter, not the field of that name.
    CRequestLanguage(Vexo::CPtr<Morphology::ILanguageProcessor> processor, std::u16string_view optional = {})
        : processor(std::move(processor)), optionalCharacters(optional)
    {}

    Morphology::ILanguageProcessor* GetLanguageProcessor() const override { return processor.Get(); }
    const Vexo::CUnicodeSet& GetOptionalCharacters() const override { return optionalCharacters; }
};

struct CResults final : std::vector<Morphology::CRecognitionResult>, Morphology::IRecognitionResultCollector {
    void AddResult(const Morphology::CRecognitionResult* result) override { push_back(*result); }

    /// "index spelling", and "+position" for each junction.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& result : *this) {
            // A result for word 0 spelt "catdog" with a junction at 3 becomes "0 catdog +3".
            lines.push_back(std::to_string(result.wordIndex) + ' ' + ShowSpelling(result.spelling));
            for (const Morphology::CJunction& junction : result.junctions) {
                lines.back() += " +" + std::to_string(junction.position);
            }
        }
        return lines;
    }
};

/// Asks one processor about some languages, never with the universal one unless told to.
struct CRecognitionClient {
    using TFlags = Morphology::TRecognitionRequestFlags;

    Vexo::CPtr<Morphology::IRecognitionRequestProcessor> processor{};
    std::vector<CRequestLanguage> languages{};
    Vexo::CPtr<Morphology::ICacheDictionary> cache{};
    TFlags usualFlags = Morphology::TRecognitionRequestFlag::NoUniversalDictionary;

    CResults Check(const TWords& words, TFlags flags = {}) const
    {
        return Ask(&Morphology::IRecognitionRequestProcessor::ProcessWordRequest, words, flags);
    }
    CResults Match(const TWords& words, TFlags flags = {}) const
    {
        return Ask(&Morphology::IRecognitionRequestProcessor::ProcessTemplateRequest, words, flags);
    }

private:
    // Both public methods come here and differ only in the member function passed as `operation`.
    // The request is made of views and pointers, so the locals behind it must live until the call
    // returns.
    CResults Ask(auto operation, const TWords& texts, TFlags flags) const
    {
        // Owns the letters and position arrays that `words` refers to; a temporary in the loop
        // below would leave them dangling.
        const std::vector<CWrittenWord> written(texts.begin(), texts.end());
        std::vector<Morphology::CRecognitionRequestWord> words;
        for (const CWrittenWord& word : written) {
            words.push_back({word.GetPositions()});
        }
        std::vector<const Morphology::IRecognitionLanguage*> pointers;
        for (const CRequestLanguage& language : languages) {
            pointers.push_back(&language);
        }
        // The flags of a call are added to the usual ones and cannot switch those off; for that a
        // test changes `usualFlags` itself.
        const Morphology::CRecognitionRequest request{pointers, cache.Get(), flags | usualFlags, words};
        CResults results;
        ((*processor).*operation)(&request, &results);
        return results;
    }
};
