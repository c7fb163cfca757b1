// Turns words and lexemes into the stems that a user dictionary stores. Each object belongs to one operation
// on one thread; any thread may call the functions.
#pragma once

#include "dictionary/building/SourceBuffer.h"
#include "language/LanguageData.h"
#include "morphology/Lexeme.h"
#include "morphology/UserDictionary.h"

#include <span>

namespace Morphology {

/// All that decides which stems a word has.
struct CWordConversion {
    TLanguageId language = Ulmar::Languages::None;
    TConversionOption option = TConversionOption::AsWritten;
    /// Without one, a word is its own only stem and has no paradigm.
    const CMorphologicalLanguageModel* model = nullptr;
};

/// Adds the stems of the word to the buffer, or adds nothing and tells why. The confidence is rounded to the
/// class that a dictionary keeps, so a new stem equals its stored self.
TRejectionReason WordToStems(const CUserWord& word, const CWordConversion& conversion, CSourceBuffer& buffer);

/// For a word that the dictionary holds already. One that gets no stem here becomes a stem without a
/// paradigm, as another model may take it; only what no model could take is left out.
void StoredWordToStems(const CUserWord& word, const CWordConversion& conversion, CSourceBuffer& buffer);

/// Replaces `stems` by those that the model's paradigm of user words makes of a stem without a paradigm.
TRejectionReason GenerateUserWordStems(const CStem& word, const CMorphologicalLanguageModel& model,
                                       Vexo::CArray<CStem>& stems);

/// Converts for one language. Every stream is sorted, free of repeats and open for reading.
class CWordsToStemsConverter {
public:
    explicit CWordsToStemsConverter(const CLanguageData& data, IRejectedWordCallback* callback = nullptr)
        : data(data), callback(callback)
    {}

    /// Null when the callback stops the run. Without a callback, rejected words are skipped.
    Vexo::CPtr<CSortedStream> ConvertWords(IEnumWordForms& words, TConversionOption option) const;
    Vexo::CPtr<CSortedStream> ConvertWord(const CUserWord& word, TConversionOption option) const;
    /// The stems that the current user dictionary holds for the lemmas spelled exactly like these words.
    Vexo::CPtr<CSortedStream> ConvertWordForms(IEnumWordForms& words) const;
    /// Skips the lexemes that have no stems in the model of this language, such as compounds.
    Vexo::CPtr<CSortedStream> ConvertLexemes(std::span<const Vexo::CPtr<ILexeme>> lexemes) const;

private:
    const CLanguageData& data;
    IRejectedWordCallback* const callback;

    bool AddWord(const CUserWord& word, TConversionOption option, CSourceBuffer& buffer) const;
    void CollectWordFormStems(std::u16string_view word, const CStemDictionary& dictionary,
                              CSourceBuffer& buffer) const;
};

} // namespace Morphology
