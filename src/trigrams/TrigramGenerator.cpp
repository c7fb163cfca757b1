/*
 * Drives the gathering of trigrams into one set of tables for each part of speech. Generate passes
 * the accepted stems to ProcessStem, lets Finish add what depends on all of them, and only then
 * hands the tables to the output. Without a main dictionary it returns before any of this, and
 * nothing is output.
 */
#include "trigrams/TrigramGenerator.h"

#include "dictionary/ForEachStem.h"
#include "model/LanguageModel.h"
#include "ulmar/Languages.h"

namespace Morphology {

CTrigramGenerator::CTrigramGenerator(const CLanguageData& data)
    : data(data),
      alphabet(GetLetters(data)),
      tables(data.GetLanguageModel() != nullptr ? data.GetLanguageModel()->GetPartOfSpeechCount() : 1,
             CTrigramTables(alphabet))
{}

Vexo::CUnicodeSet CTrigramGenerator::GetLetters(const CLanguageData& data)
{
    Vexo::CUnicodeSet letters = Ulmar::Languages::GetAlphabet(data.GetLanguage());
    if (const CMorphologicalLanguageModel* const model = data.GetLanguageModel()) {
        letters.Add(model->GetLinkingLetters());
    }
    // The boundary is added after the zero is deleted, so it is in the set whatever its value.
    letters.Delete(0);
    letters.Add(TrigramBoundary);
    return letters;
}

void CTrigramGenerator::Generate(ITrigramOutput& output)
{
    const CStemDictionary* const dictionary = data.GetStemDictionary(TLanguageDataPart::MainDictionary);
    if (dictionary == nullptr) {
        return;
    }
    ForEachStem(*dictionary, [this](const CStem& stem) {
        if (TakesStem(stem)) {
            ProcessStem(stem);
        }
    });
    Finish();
    for (const TTrigramTable table : {TTrigramTable::Inner, TTrigramTable::End, TTrigramTable::Start}) {
        for (int partOfSpeech = 0; partOfSpeech < std::ssize(tables); partOfSpeech++) {
            tables[partOfSpeech].Enumerate(table, partOfSpeech, output);
        }
    }
}

CTrigramTables& CTrigramGenerator::GetTables(int partOfSpeech)
{
    // Without a model there is a single set of tables, and 0 is the only valid index.
    if (const CMorphologicalLanguageModel* const model = data.GetLanguageModel()) {
        model->Check(partOfSpeech < std::ssize(tables));
    }
    return tables[partOfSpeech];
}

} // namespace Morphology
