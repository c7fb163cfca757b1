// Recognition requests: an OCR program asks which readings of the words that it has seen are words of the
// languages on the page.
//
//     const auto processor = Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName);
//     const char16_t* const positions[] = {u"cl", u"ao", u"t"};
//     const CRecognitionRequestWord words[] = {{positions}};
//     const IRecognitionLanguage* const languages[] = {&english};
//     const CRecognitionRequest request{
//         .languages = languages, .flags = TRecognitionRequestFlag::NoUniversalDictionary, .words = words};
//     processor->ProcessTemplateRequest(&request, &collector); // "cat", "cot", "lot"
#pragma once

#include "morphology/LanguageProcessor.h"
#include "ulmar/Symbols.h"

#include <span>

namespace Morphology {

/// The name under which the module creates an `IRecognitionRequestProcessor`.
inline constexpr std::u16string_view RecognitionObjectName = u"ZoruzirezaVodida.5.RecRequestProcessor";

enum class TRecognitionRequestFlag : uint32_t {
    /// Looks only for words without an ending, in the second dictionary and the user dictionary. A template
    /// request also searches the cache dictionary.
    DictionaryLookupOnly = 0x1,
    /// Also recognises the word templates of the language. A word request also recognises numbers, and splits
    /// words of two languages at apostrophes too.
    NumbersAndTemplates = 0x2,
    /// Leaves out the dictionary of the universal language. Without this flag its file must be installed for
    /// languages in Latin letters, or the request raises `ERR_LC_NO_STANDARD_DICTIONARY`.
    NoUniversalDictionary = 0x8,
    /// Numbers are reported as `TRecognitionKind::Number`, and not as `Ordinary`.
    MarkNumbers = 0x10,
    /// Accepted; has no effect.
    Reserved = 0x20,
    /// A word of two languages is split at every separator and its parts are looked for in every dictionary,
    /// and not only until the first success.
    AllSplits = 0x40,
    /// Uses only the word templates that the language marks as selected.
    SelectedTemplatesOnly = 0x80,
    /// Also accepts a form in lower case throughout, such as "paris".
    AcceptLowerCase = 0x100,
};

using TRecognitionRequestFlags = Vexo::CFlags<TRecognitionRequestFlag>;

/// A language of a request. The host implements it; the engine calls it on the thread of the request.
struct IRecognitionLanguage {
    /// A processor from this module's engine. The language is ignored if its identifier is not valid.
    virtual ILanguageProcessor* GetLanguageProcessor() const = 0;
    /// A position that offers one of these characters may be left out of a word, as may one that offers
    /// `Ulmar::Symbols::Carry`. The sets of all languages of a request count together. No Arabic vowel mark
    /// may be among them.
    virtual const Vexo::CUnicodeSet& GetOptionalCharacters() const = 0;

protected:
    ~IRecognitionLanguage() = default;
};

/// Words that the host has met and that the dictionaries may lack: names and terms of one document.
///
/// Threads: it has no lock. Any number of requests may read it at once, but not while it is being changed.
struct MORPHOLOGY_API ICacheDictionary : virtual Vexo::IObject {
    static constexpr int MaxWordLength = 30;
    static constexpr int MaxCount = 30;

    /// Adds `count`, which is at least 1, to the word's count, up to `MaxCount`. Of two spellings of which
    /// one has all the capitals of the other, the one with fewer is kept for both. An empty word, or one
    /// longer than `MaxWordLength`, is ignored. A request that finds a word whose count is below 1 raises
    /// `Vexo::CInternalError`.
    ///
    /// A word request finds the words of all languages. A template request finds those of the languages
    /// whose data it searches, so give the language that owns the data, not a regional variant served by it.
    virtual void AddWord(std::u16string_view word, int count, TLanguageId language) = 0;
    /// Removes the words whose count is not above the threshold.
    virtual void RemoveRareWords(int threshold) = 0;
};

/// A word as it was recognised. One with no positions, or with more than 80, gives no results.
struct CRecognitionRequestWord {
    /// For each position, its alternative characters as a zero-terminated list, the best first. A list that
    /// starts with `Ulmar::Symbols::Unknown` stands for any letter. Korean has a position for each syllable.
    std::span<const char16_t* const> positions;
};

/// Borrows all that it refers to, for the time of one call.
struct CRecognitionRequest {
    std::span<const IRecognitionLanguage* const> languages{};
    /// Null, or one made by `IRecognitionRequestProcessor::CreateCacheDictionary`.
    const ICacheDictionary* cacheDictionary = nullptr;
    TRecognitionRequestFlags flags{};
    /// Results refer to a word by its index here.
    std::span<const CRecognitionRequestWord> words{};
};

/// One reading of a word. A form's weight is shared among its results; the confidence of a word from the
/// cache dictionary is its count.
struct CRecognitionResult : CRecognitionFormItem {
    /// One letter for each position of the word: a position that was left out has its optional character.
    Vexo::CUnicodeString spelling;
    /// Empty for a word of two languages, and for one from a language's index of whole word forms.
    TVariantFlags variantFlags;
    bool isFromCache = false;
};

/// Receives the results of a request, on the thread of the request. The host implements it; an exception from
/// it ends the request.
struct IRecognitionResultCollector {
    /// The result is valid during the call.
    virtual void AddResult(const CRecognitionResult* result) = 0;

protected:
    ~IRecognitionResultCollector() = default;
};

/// Answers recognition requests.
///
/// Results come in batches. A batch is ordered by word index, kind, `TVariantFlag::FirstLetterUpper`,
/// `isFromCache`, spelling and junctions. Results that agree in all of these arrive as one, with the sum of
/// their weights and the greatest of their confidences.
///
/// Errors: a null request, collector, language or list of alternatives, and a language processor or a cache
/// dictionary that this module did not make, raise `Vexo::CInternalError`. Damaged language data raises
/// `Vexo::CCheckException`.
///
/// Threads: one request at a time; give each thread a processor of its own. They may share languages.
struct MORPHOLOGY_API IRecognitionRequestProcessor : virtual Vexo::IObject {
    /// Checks the best reading of each word: its first alternatives without the optional positions, and then
    /// with each of those in turn. Every such spelling is analysed, then tried as a number, as two words of
    /// different languages and as a cached word. Each attempt gives a batch of its own, so a word may be
    /// reported several times.
    virtual void ProcessWordRequest(const CRecognitionRequest* request,
                                    IRecognitionResultCollector* collector) = 0;
    /// Finds all words that the alternatives can spell, in one batch. Words are matched 64 at a time, so one
    /// request with many words is faster than many with one. The forms of a request beyond 300 for each
    /// of its words are dropped.
    ///
    /// The cache dictionary, word templates, the universal language and words in two parts are fallbacks:
    /// whether they are tried depends on what was found for the other words of the request.
    virtual void ProcessTemplateRequest(const CRecognitionRequest* request,
                                        IRecognitionResultCollector* collector) = 0;
    /// Does nothing: no request leaves anything behind that a later one could see.
    virtual void Reset() = 0;
    /// An empty one, which serves the requests of any processor.
    virtual Vexo::CPtr<ICacheDictionary> CreateCacheDictionary() = 0;
};

} // namespace Morphology
