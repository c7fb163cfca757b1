#include "recognition/patterns/BiNormalContextPattern.h"

#include "text/Separators.h"

namespace Morphology {

namespace {

bool IsSeparator(char16_t letter)
{
    return IsCompoundSeparator(letter) || IsMixedWordSeparator(letter);
}

} // namespace

CMorphoBiNormalContextPattern::CMorphoBiNormalContextPattern(const CMorphoNormalContextPattern& wholeWords)
    : CMorphoContextPattern(wholeWords.GetRequest())
{
    TPartIndexes leftParts;
    TPartIndexes rightParts;
    for (int index = 0; index < wholeWords.GetWordCount(); index++) {
        const CPatternWord& word = wholeWords.GetWord(index);
        if (!word.IsUsable()) {
            continue;
        }
        for (int position = 1; position < word.Size() - 1; position++) {
            if (std::ranges::any_of(word.GetAlternatives(position), IsSeparator)) {
                cuts.Add({.leftPart = AddPart(word.GetPositions().first(position), leftParts),
                          .rightPart = AddPart(word.GetPositions().subspan(position + 1), rightParts),
                          .wordIndex = index});
            }
        }
    }
    std::ranges::sort(cuts);
}

int CMorphoBiNormalContextPattern::AddPart(std::span<const char16_t* const> positions, TPartIndexes& indexes)
{
    Vexo::CUnicodeString key;
    for (const char16_t* const alternatives : positions) {
        key.append(alternatives).push_back(0);
    }
    if (const int* const known = indexes.Lookup(key)) {
        return *known;
    }
    AddWord(positions);
    return indexes.Add(key, GetWordCount() - 1);
}

} // namespace Morphology
