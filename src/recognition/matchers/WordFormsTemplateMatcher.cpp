#include "recognition/matchers/WordFormsTemplateMatcher.h"

#include "recognition/matchers/MaskedWalk.h"

namespace Morphology {

Vexo::CArray<CWordFormMatch> CWordFormsTemplateMatcher::Match(const CWordBlock& block) const
{
    const CIndexTree* const index = data.GetWordFormIndex();
    Vexo::Assert(index != nullptr);
    masks.BuildForWordForms(block, data.GetLanguage());

    Vexo::CArray<CWordFormMatch> matches;
    const auto onWordForm = [&](const CLetterMatchState& state, std::u16string_view text, CLeafList entries) {
        ForEachWord(state.GetWords() & masks.GetWordsOfLength(state.GetLength()), [&](int place) {
            index->Check(entries.Size() == 1 && CWordFormAttributes::IsPacked(entries.First()));
            matches.Add({text, block.firstIndex + place, CWordFormAttributes::Unpack(entries.First())});
        });
    };
    WalkMatchingKeys(*index, CLetterMatchState(masks, TReadingDirection::Forwards), onWordForm);
    return matches;
}

} // namespace Morphology
