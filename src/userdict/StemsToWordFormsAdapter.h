#pragma once

#include "dictionary/building/SortedStream.h"
#include "morphology/UserDictionary.h"
#include "ulmar/LanguageId.h"

namespace Morphology {

class CMorphologicalLanguageModel;

/// The words from which `WordToStems` makes the stems of a stream again. The stream, and the model if there
/// is one, outlive the adapter. One thread uses it.
class CStemsToWordFormsAdapter final : public IEnumWordForms {
public:
    CStemsToWordFormsAdapter(TLanguageId language, const CMorphologicalLanguageModel* model,
                             CSortedStream& stems)
        : language(language), model(model), stems(stems)
    {}

    /// Whether words can stand for all the stems; they cannot name a paradigm. Reads the whole stream.
    bool CanListAllStems() const;

    void Reset() override { stems.Rewind(); }
    bool GetNext(CUserWord& word) override;

private:
    const TLanguageId language;
    const CMorphologicalLanguageModel* const model;
    CSortedStream& stems;

    bool AppendLemmaEnding(CStem& stem) const;
};

/// Puts the capitals back into the text, one letter for one, so that the word makes the same stem again.
void RestoreCase(CStem& stem, TLanguageId language);

} // namespace Morphology
