/*
 * Prepares what recognition needs from the lexemes and from a language file that is already
 * filled. GenerateTrigrams saves the file as a draft, loads it with the engine and collects what
 * the generator reports; it leaves the file itself unchanged and hands the result to the caller.
 * AddWordForms writes into the file directly. Like HasOnlyOwnLetters, it normalizes each form for
 * the language before using its letters.
 */
#include "testkit/compiler/RecognitionParts.h"

#include "base/Identifiers.h"
#include "dictionary/WordFormAttributes.h"
#include "model/LanguageModel.h"
#include "testkit/compiler/DerivedModel.h"
#include "testkit/compiler/LexemeShape.h"
#include "text/Normalization.h"
#include "trigrams/TrigramGeneratorFull.h"
#include "ulmar/Languages.h"
#include "vexo/io/TempFile.h"

namespace TestKit {

using namespace Morphology;

namespace {

struct CTrigramCollector final : ITrigramOutput {
    CTrigramWriter trigrams;

    void AddTrigram(int partOfSpeech, TTrigramTable table, const CTrigramRecord& trigram) override
    {
        const std::u16string letters{trigram.first, trigram.second, trigram.third};
        // The call without a part of speech feeds the trigrams of all words together.
        trigrams.AddTrigram(table, letters);
        trigrams.AddTrigram(table, letters, partOfSpeech);
    }
};

} // namespace

// A lexeme without forms passes.
bool HasOnlyOwnLetters(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme, TLanguageId language)
{
    const Vexo::CUnicodeSet& alphabet = Ulmar::Languages::GetAlphabet(language);
    return std::ranges::all_of(lexeme.forms, [&](const CLexicon::CForm& form) {
        return alphabet.ContainsAll(NormalizeWordInLanguage(lexicon.GetText(form), language));
    });
}

std::optional<CTrigramWriter> GenerateTrigrams(const CLanguageFileWriter& file, TLanguageId language)
{
    // Declared before `data` and so destroyed after it: the name of the draft outlives the object
    // that was loaded from it.
    const Vexo::CTemporaryFileName draft;
    file.Write(draft.Path());
    const auto data = Vexo::MakePtr<CLanguageData>(language, u"", draft.Path());

    CTrigramCollector collector;
    collector.trigrams.ReserveArchives(file.GetModel().GetPartOfSpeechCount());
    try {
        CTrigramGeneratorFull(*data).Generate(collector);
    } catch (const Vexo::CCheckException& exception) {
        // Only this error means that the language has no trigrams; any other goes on to the
        // caller. What was collected before the error is dropped.
        if (!exception.Is(ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED)) {
            throw;
        }
        return std::nullopt;
    }
    return std::move(collector.trigrams);
}

void AddWordForms(CLanguageFileWriter& file, TLanguageId language, const CLexicon& lexicon,
                  const std::vector<const CLexicon::CLexeme*>& lexemes)
{
    struct CSpelling {
        /// A form that was never met counts as met once.
        double weight = 1;
        TCaseMode caseMode = TCaseMode::Explicit;
    };
    std::unordered_map<std::u16string, CSpelling> spellings;
    for (const CLexicon::CLexeme* lexeme : lexemes) {
        for (const CLexicon::CForm& form : lexeme->forms) {
            const std::u16string_view text = lexicon.GetText(form);
            CSpelling& spelling = spellings[std::u16string(NormalizeWordInLanguage(text, language))];
            // Forms with the same normalized spelling share an entry, across lexemes too: counts
            // of 3 and 0 give 1 + 3 + 0 = 4.
            spelling.weight += form.count;
            // The index has one entry for a key, and the mode with fewer capitals accepts more.
            spelling.caseMode = std::min(spelling.caseMode, GetCaseOfWord(text).mode);
        }
    }
    file.AddFlags(TKyzFileFlag::HasWholeWordIndex);
    double totalWeight = 0;
    // A frequency is a share of the total, so the weights must all be summed first: weights 4 and
    // 1 become 0.8 and 0.2. With no spellings neither loop has a step, and nothing is divided by
    // zero.
    for (const auto& [text, spelling] : spellings) {
        totalWeight += spelling.weight;
    }
    for (const auto& [text, spelling] : spellings) {
        const CWordFormAttributes attributes{.frequency = ToStoredQuality(spelling.weight / totalWeight),
                                             .caseMode = spelling.caseMode};
        file.AddWordForm(text, attributes.Pack());
    }
}

} // namespace TestKit
