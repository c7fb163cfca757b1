// Which composite rules a word gives a chance to apply. Any thread may call the functions.
#pragma once

#include "language/PreparedWord.h"
#include "model/LanguageModel.h"
#include "vexo/containers/BitSet.h"

#include <algorithm>

namespace Morphology {

/// Places in a word: position i lies before letter i, and the last one after the last letter.
using TPositionSet = Vexo::CBitSet<MaxWordLength + 1>;

/// The composite rules that one analysis tries, in the order of trying. A rule is known by its position here.
/// One thread uses it.
class CApplicableRules {
public:
    explicit CApplicableRules(const CMorphologicalLanguageModel& model) : model(model) {}

    /// Appends the rules that have no linking letter or one that stands at one of the positions. Those that
    /// may join inside a word come first.
    void CollectForWord(std::u16string_view word, const TPositionSet& linkingPositions);
    void Add(int ruleIndex) { indexes.Add(ruleIndex); }

    const CMorphologicalLanguageModel& GetModel() const { return model; }
    int Size() const { return indexes.Size(); }
    bool IsEmpty() const { return indexes.IsEmpty(); }
    CCompositeRule operator[](int position) const { return model.GetCompositeRule(indexes[position]); }
    /// The index of the rule in the model.
    int GetRuleIndex(int position) const { return indexes[position]; }

private:
    static constexpr int TypicalRuleCount = 128;
    using TIndexes = Vexo::CFastArray<int, TypicalRuleCount>;

    const CMorphologicalLanguageModel& model;
    TIndexes indexes;
};

/// Whether some rule of the model may join parts of the word in lower case: one that needs no linking letter,
/// or one whose letter stands inside the word. When none may, `CApplicableRules::CollectForWord` finds none,
/// and the word is no compound, however its parts would be matched. Nearly every word analysed asks.
inline bool MayApplyAnyRule(const CMorphologicalLanguageModel& model, std::u16string_view word)
{
    if (model.HasRuleWithoutLinkingLetter()) {
        return true;
    }
    if (word.size() < 3) {
        return false;
    }
    const std::u16string_view inner = word.substr(1, word.size() - 2);
    // Rules seldom join through more than one or two letters, so the word is looked through once for each.
    return std::ranges::any_of(model.GetRuleLinkingLetters(),
                               [&](char16_t letter) { return inner.find(letter) != inner.npos; });
}

/// The positions before the linking letters of a word in lower case. Its first and last letters link nothing.
TPositionSet FindLinkingLetterPositions(const CMorphologicalLanguageModel& model, std::u16string_view word);

/// The marks that a part may not have at these edges of the word.
inline TGrammarMarks GetBarringMarks(bool isAtStart, bool isAtEnd)
{
    TGrammarMarks marks;
    marks.Set(TGrammarMark::First, isAtEnd);
    marks.Set(TGrammarMark::Second, isAtStart);
    return marks;
}

} // namespace Morphology
